#pragma once
#include <string>
#include <vector>

#include "engine/render/render_device.h"

namespace KEL {

// A device without GL that keeps what it was asked to do, for tests of what
// is drawn.
class KC_RECORDING_DEVICE : public KI_RENDER_DEVICE {
public:
    struct DRAW {
        int m_primitive = 0;
        int m_count = 0; // primitives for the batch, points for a point window
        bool m_points = false;
        int m_first = 0; // first point of the ring window
        KC_RENDER_STATE m_state;
        const KC_TEXTURE* m_texture = nullptr;
        std::vector<KC_VERTEX> m_vertices;
        std::vector<uint16_t> m_indices;
        std::vector<KC_POINT_VERTEX> m_point_list;
    };
    // One state call: its name ("blend", "additive", "depth", "lighting",
    // "filter", "point_sprites", "address", "transform") and its value.
    struct CALL {
        std::string m_name;
        int m_value = 0;
        int m_extra = 0;
    };

    explicit KC_RECORDING_DEVICE(int width = 1024, int height = 768, bool anisotropic = true)
        : m_width(width), m_height(height), m_anisotropic(anisotropic)
    {
    }

    void drawable_size(int& width, int& height) override;
    bool has_anisotropic_filter() const override { return m_anisotropic; }
    int reset(int vertex_capacity, int index_capacity, int point_capacity) override;
    int clear(uint32_t clear_color) override;
    void present() override { ++m_presents; }
    void set_blend(bool on) override { m_calls.push_back({"blend", on}); }
    void set_additive(bool on) override { m_calls.push_back({"additive", on}); }
    void set_depth_test(bool on) override { m_calls.push_back({"depth", on}); }
    void set_lighting(bool on) override { m_calls.push_back({"lighting", on}); }
    void set_filter(KC_FILTER magnification, KC_FILTER minification) override;
    void set_point_sprites(bool on) override { m_calls.push_back({"point_sprites", on}); }
    void set_address_mode(int mode) override { m_calls.push_back({"address", mode}); }
    void set_transform(KC_TRANSFORM_SLOT slot, const KC_MATRIX& matrix) override;
    void bind_texture(const KC_TEXTURE* texture) override { m_texture = texture; }
    void draw_batch(const KC_BATCH_DRAW& draw) override;
    void draw_points(const KC_POINT_DRAW& draw) override;
    uint32_t create_texture(const unsigned char* rgba, int width, int height) override;
    void destroy_texture(uint32_t name) override { m_destroyed.push_back(name); }

    int m_width;
    int m_height;
    bool m_anisotropic;
    bool m_fail_reset = false;
    bool m_fail_textures = false;
    // Off in benchmarks: draws are counted, their geometry not kept.
    bool m_keep_geometry = true;
    int m_resets = 0;
    int m_clears = 0;
    int m_presents = 0;
    uint32_t m_clear_color = 0;
    uint32_t m_next_name = 1;
    const KC_TEXTURE* m_texture = nullptr;
    KC_MATRIX m_transforms[3];
    std::vector<DRAW> m_draws;
    std::vector<CALL> m_calls;
    std::vector<uint32_t> m_destroyed;
    // The first pixel of every texture made, to check what was uploaded.
    std::vector<uint32_t> m_first_pixels;
};

} // namespace KEL
