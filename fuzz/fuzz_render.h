#pragma once
#include <memory>

#include "engine/render/recording_device.h"
#include "engine/render/render.h"

// A renderer without GL for targets that draw or make textures. Its device
// reads every pixel it is given, so a short picture buffer is caught.
class FUZZ_DEVICE : public KEL::KC_RECORDING_DEVICE {
public:
    uint32_t create_texture(const unsigned char* rgba, int width, int height) override
    {
        const size_t bytes = size_t(width) * size_t(height) * 4;
        for (size_t i = 0; i < bytes; ++i)
            m_sum += rgba[i];
        return KC_RECORDING_DEVICE::create_texture(rgba, width, height);
    }
    // Keeps memory flat across runs.
    void forget()
    {
        m_draws.clear();
        m_calls.clear();
        m_destroyed.clear();
        m_first_pixels.clear();
    }
    unsigned m_sum = 0;
};

inline FUZZ_DEVICE& fuzz_render()
{
    static FUZZ_DEVICE* device = [] {
        auto made = std::make_unique<FUZZ_DEVICE>();
        FUZZ_DEVICE* kept = made.get();
        kept->m_keep_geometry = false;
        auto* render = new KEL::KC_RENDER();
        render->init_with_device(0.1f, 0.0f, std::move(made));
        return kept;
    }();
    return *device;
}
