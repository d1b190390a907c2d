#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/platform/input.h"
#include "engine/render/recording_device.h"
#include "engine/render/render.h"
#include "engine/render/texture.h"
#include "engine/core/globals.h"
#include "tests/support/kept_global.h"

// A renderer on the recording device and a fresh input state, so tests read
// back the world-space vertices of what was drawn. The input and the frame
// delta a test sets are put back afterwards.
class RECORDING_TEST : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto device = std::make_unique<KEL::KC_RECORDING_DEVICE>();
        m_device = device.get();
        m_render = std::make_unique<KEL::KC_RENDER>();
        ASSERT_EQ(m_render->init_with_device(0.1f, 0.0f, std::move(device)), 1);
        m_input = std::make_unique<KEL::KC_INPUT>();
    }

    // Every vertex drawn since the last call, in submission order.
    std::vector<KEL::KC_VERTEX> drawn()
    {
        m_render->flush();
        std::vector<KEL::KC_VERTEX> vertices;
        for (const auto& draw : m_device->m_draws)
            vertices.insert(vertices.end(), draw.m_vertices.begin(), draw.m_vertices.end());
        m_device->m_draws.clear();
        return vertices;
    }

    static KEL::KC_TEXTURE texture(int width, int height)
    {
        KEL::KC_TEXTURE t;
        t.m_width = width;
        t.m_height = height;
        return t;
    }

    // One update of the mouse: position and the counters of both buttons.
    void mouse(int x, int y, int left = 0, int right = 0)
    {
        m_input->m_mouse_x = x;
        m_input->m_mouse_y = y;
        m_input->m_keys[KEL::KC_MOUSE_LEFT] = static_cast<uint8_t>(left);
        m_input->m_keys[KEL::KC_MOUSE_RIGHT] = static_cast<uint8_t>(right);
    }

    KEPT_GLOBAL<std::atomic<float>> m_kept_delta{KEL::g_frame_delta};
    KEPT_GLOBAL<KEL::KC_INPUT*> m_kept_input{KEL::g_input};
    KEPT_GLOBAL<int*> m_kept_mouse{KEL::g_mouse_position};
    KEL::KC_RECORDING_DEVICE* m_device = nullptr;
    std::unique_ptr<KEL::KC_RENDER> m_render;
    std::unique_ptr<KEL::KC_INPUT> m_input;
};
