/*
 * Times the path of textured quads through KC_RENDER, once into a recording device and once as
 * whole OpenGL frames. Both benchmarks hand a device over to the renderer, take its default
 * texture and queue sprites through submit_sprite, so the difference between them lies in what
 * happens after submission. The recording run flushes and empties the draw list, while the OpenGL
 * run brackets the sprites with begin_frame and end_frame and waits for the result.
 */
#include <benchmark/benchmark.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/render/gl_device.h"
#include "engine/render/recording_device.h"
#include "engine/render/render.h"

using namespace KEL;

namespace {

const KC_RENDER_STATE SPRITE_KEY{0x2432, 0};
// The triangles 0-1-2 and 2-1-3 share the edge between corners 1 and 2.
const uint16_t QUAD_INDICES[6] = {0, 1, 2, 2, 1, 3};
const KC_VERTEX QUAD[4] = {{0, 0, 0, 0, 0, 0, 0xFFFFFFFFu, 0, 0},
                           {48, 0, 0, 0, 0, 0, 0xFFFFFFFFu, 1, 0},
                           {0, 62, 0, 0, 0, 0, 0xFFFFFFFFu, 0, 1},
                           {48, 62, 0, 0, 0, 0, 0xFFFFFFFFu, 1, 1}};

// One sprite as the kit draws it: its own world matrix, then its quad.
void submit_sprite(KC_RENDER& render, KC_TEXTURE* texture, int i)
{
    render.m_world.set_identity();
    // The grid has 20 columns and 12 rows, so positions repeat after 240 sprites: i = 245 gives
    // column 5 and row 12 % 12 = 0, which is (250, 0).
    render.m_world.translate(float(i % 20) * 50.0f, float(i / 20 % 12) * 64.0f, 0.0f);
    render.submit_triangles(QUAD, texture, &SPRITE_KEY, 4, QUAD_INDICES, 6);
}

void BM_SpriteQuadsRecording(benchmark::State& state)
{
    auto owned = std::make_unique<KC_RECORDING_DEVICE>();
    // Taken before the move below, this pointer is valid only while render keeps the device.
    KC_RECORDING_DEVICE* device = owned.get();
    device->m_keep_geometry = false;
    KC_RENDER render;
    render.init_with_device(0.1f, 0.0f, std::move(owned));
    KC_TEXTURE* texture = render.create_default_texture();
    const int quads = int(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < quads; ++i)
            submit_sprite(render, texture, i);
        render.flush();
        // Without this the list would grow with every iteration.
        device->m_draws.clear();
    }
    state.SetItemsProcessed(state.iterations() * quads);
}
BENCHMARK(BM_SpriteQuadsRecording)->Arg(2000)->Arg(20000);

// A whole frame of 2,000 textured quads on OpenGL under the offscreen driver,
// finished on the device so the rasterising counts.
void BM_GlFrame2000Quads(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1024, 768, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    auto device = std::make_unique<KC_GL_DEVICE>(window);
    if (!window || device->create() != 1) {
        state.SkipWithError("no OpenGL device");
        return;
    }
    {
        // The inner scope destroys the renderer and its device before the window goes.
        KC_RENDER render;
        render.init_with_device(0.1f, 0.0f, std::move(device));
        KC_TEXTURE* texture = render.create_default_texture();
        for (auto _ : state) {
            render.begin_frame();
            for (int i = 0; i < 2000; ++i)
                submit_sprite(render, texture, i);
            render.end_frame();
            glFinish();
        }
        state.SetItemsProcessed(state.iterations() * 2000);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
// Wall time is used because rasterising may run on threads that the main thread's CPU time leaves
// out.
BENCHMARK(BM_GlFrame2000Quads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
