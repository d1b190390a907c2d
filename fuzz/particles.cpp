// A particle emitter element as the title screen reads it, then two seconds
// of frames: spawning, ageing and drawing.
#include <pugixml.hpp>

#include <cstdint>

#include "engine/core/globals.h"
#include "engine/kit/particle_system_ex.h"
#include "engine/render/texture.h"
#include "fuzz_render.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FUZZ_DEVICE& device = fuzz_render();
    pugi::xml_document document;
    if (!parse_input(data, size, document))
        return 0;
    // The same seed on every run makes an input repeat exactly. The state is a local, so
    // g_random_state is cleared before returning.
    uint32_t random_state = 7;
    KEL::g_random_state = &random_state;
    KEL::g_frame_delta = 1.0f / 60.0f;
    KEL::KC_TEXTURE texture;
    texture.m_width = 32;
    texture.m_height = 32;
    KEL::KC_PARTICLE_SYSTEM_EX system(&texture);
    // An element that does not load skips the frames but still reaches the clean-up below.
    if (system.load(document.child("particles"))) {
        system.m_emitting = true;
        // 120 frames of 1/60 second make the two seconds.
        for (int frame = 0; frame < 120; ++frame) {
            system.update_and_purge();
            system.draw();
        }
        KEL::g_render->flush();
    }
    device.forget();
    KEL::g_random_state = nullptr;
    return 0;
}
