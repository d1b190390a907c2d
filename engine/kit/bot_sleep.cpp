/*
 * Counts a time down by the frame delta on each tick message, then writes the value, calls the end
 * slot and answers KC_RESULT_DONE.
 */
#include "engine/kit/bot_sleep.h"

#include <new>

#include "engine/core/callback.h"
#include "engine/core/globals.h"
#include "engine/core/result.h"

namespace KEL {

KC_BOT_SLEEP::KC_BOT_SLEEP()
{
    set_bot_identity("bot_sleep");
}

KC_BOT_SLEEP* KC_BOT_SLEEP::create(float* target, KC_CALLBACK* end_slot, float time, float value)
{
    KC_BOT_SLEEP* bot = new (std::nothrow) KC_BOT_SLEEP();
    if (!bot)
        return nullptr;
    bot->m_target = target;
    bot->m_end_slot = end_slot;
    bot->m_time_left = time;
    bot->m_value = value;
    return bot;
}

int KC_BOT_SLEEP::handle(int message, intptr_t, intptr_t, intptr_t, void* argument)
{
    if (message == KC_MSG_TICK)
        return tick();
    if (message == KC_MSG_SET_END_CALLBACK)
        m_end_slot = static_cast<KC_CALLBACK*>(argument);
    return 0;
}

int KC_BOT_SLEEP::tick()
{
    m_time_left -= g_frame_delta.load();
    // A time of zero or less is over on the first tick.
    if (m_time_left > 0.0f)
        return 0;
    // The value is written before the slot is called, so the callback already sees it.
    if (m_target)
        *m_target = m_value;
    call_slot(m_end_slot);
    return KC_RESULT_DONE;
}

} // namespace KEL
