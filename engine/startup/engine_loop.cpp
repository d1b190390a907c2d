#include "engine/startup/engine.h"

#include "engine/core/app_state.h"
#include "engine/core/globals.h"
#include "engine/core/result.h"
#include "engine/core/timer.h"
#include "engine/platform/input.h"
#include "engine/platform/message_pump.h"
#include "engine/render/render.h"
#include "engine/sound/sound_thread.h"

namespace KEL {

void engine_run()
{
    if (!g_input || !g_render || !g_random_state || engine_start_failed())
        return;
    g_app->m_thread = start_thread();
    g_app->m_running = 1;
    call_slot(g_on_loop_start);
    while (g_app->m_running) {
        engine_update();
        if (!g_app->m_running)
            break;
        engine_render();
    }
    call_slot(g_on_exit);
    stop_thread(g_app->m_thread);
}

int engine_update()
{
    // A turn that is not due leaves the timer, the input and the queue alone.
    if (!g_app->update_due())
        return 0;
    g_app->count_update();
    g_frame_timer->tick();
    call_slot(g_on_update);
    g_input->update_frame();
    pump_messages();
    return 0;
}

void engine_render()
{
    // Counts the last update's delta on every turn, drawn or not.
    if (!g_app->frame_due(g_frame_delta))
        return;
    if (g_render->begin_frame() != 1)
        return;
    g_app->count_frame();
    call_slot(g_on_render);
    g_render->end_frame();
}

int engine_tick()
{
    if (!g_app->m_running)
        return KC_RESULT_STOP;
    engine_update();
    if (!g_app->m_running)
        return KC_RESULT_STOP;
    engine_render();
    return 1;
}

} // namespace KEL
