#pragma once
#include <SDL.h>

#include <string>

#include "engine/render/render_device.h"

namespace KEL {

// The OpenGL 3.3 core device on an SDL window: one shader pair (texel times
// vertex colour), one sampler, the batch buffers and the point ring.
class KC_GL_DEVICE : public KI_RENDER_DEVICE {
public:
    explicit KC_GL_DEVICE(SDL_Window* window);
    ~KC_GL_DEVICE() override;
    KC_GL_DEVICE(const KC_GL_DEVICE&) = delete;
    KC_GL_DEVICE& operator=(const KC_GL_DEVICE&) = delete;

    // Makes the context, the shaders and the sampler. 1, or -1 with the
    // reason in error().
    int create();
    const std::string& error() const { return m_error; }

    void drawable_size(int& width, int& height) override;
    // Nearest or linear only: pictures lie flat facing the camera, where
    // anisotropic filtering adds cost and no detail.
    bool has_anisotropic_filter() const override { return false; }
    int reset(int vertex_capacity, int index_capacity, int point_capacity) override;
    int clear(uint32_t clear_color) override;
    void present() override;
    void set_blend(bool on) override;
    void set_additive(bool on) override;
    void set_depth_test(bool on) override;
    void set_lighting(bool on) override;
    void set_filter(KC_FILTER magnification, KC_FILTER minification) override;
    void set_point_sprites(bool on) override { m_point_sprites = on; }
    void set_address_mode(int mode) override;
    void set_transform(KC_TRANSFORM_SLOT slot, const KC_MATRIX& matrix) override;
    void bind_texture(const KC_TEXTURE* texture) override;
    void draw_batch(const KC_BATCH_DRAW& draw) override;
    void draw_points(const KC_POINT_DRAW& draw) override;
    uint32_t create_texture(const unsigned char* rgba, int width, int height) override;
    void destroy_texture(uint32_t name) override;

private:
    int build_program();
    void make_buffers(int vertex_capacity, int index_capacity, int point_capacity);
    void prepare_draw(bool points);

    SDL_Window* m_sdl_window;
    SDL_GLContext m_context = nullptr;
    std::string m_error;
    unsigned m_program = 0;
    int m_transform_location = -1;
    int m_textured_location = -1;
    int m_point_sprite_location = -1;
    unsigned m_sampler = 0;
    unsigned m_triangle_array = 0;
    unsigned m_point_array = 0;
    unsigned m_vertex_buffer = 0;
    unsigned m_index_buffer = 0;
    unsigned m_point_buffer = 0;
    int m_point_capacity = 0;
    int m_max_texture_size = 0;
    bool m_point_sprites = false;
    bool m_textured = false;
    bool m_transform_dirty = true;
    KC_MATRIX m_transforms[3];
};

} // namespace KEL
