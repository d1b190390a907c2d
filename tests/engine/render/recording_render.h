#pragma once
#include <memory>

#include "engine/render/recording_device.h"
#include "engine/render/render.h"

// A renderer on the recording device, started as the engine starts it.
struct RECORDING_RENDER {
    explicit RECORDING_RENDER(int drawable_width = 1024, int drawable_height = 768)
    {
        auto owned = std::make_unique<KEL::KC_RECORDING_DEVICE>(drawable_width, drawable_height);
        device = owned.get();
        result = render.init_with_device(0.1f, 0.0f, std::move(owned));
    }
    KEL::KC_RENDER render;
    KEL::KC_RECORDING_DEVICE* device = nullptr;
    int result = 0;
};
