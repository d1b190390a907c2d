/*
 * Brings the renderer up on a graphics device, keeps its display mode, brackets the frames and
 * owns the textures. A fresh object has no device: init makes one and hands it to
 * init_with_device, which resets it, makes the fallback texture and chooses the camera. From then
 * on begin_frame and end_frame alternate through m_frame_state. reset_device is where the device's
 * states and the renderer's record of them are brought back into step, and the batching code
 * relies on that record.
 */
#include "engine/render/render.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/globals.h"
#include "engine/platform/message_box.h"
#include "engine/platform/window.h"
#include "engine/render/gl_device.h"
#include "engine/render/picture_decoder.h"

namespace KEL {

KC_RENDER* g_render = nullptr;

namespace {

const int DEFAULT_TEXTURE_SIZE = 16;
const int GAME_WIDTH = 1024;
const int GAME_HEIGHT = 768;

// The fixed view of the device: (x, y, z) to (x, -y, -z).
KC_MATRIX view_flip()
{
    KC_MATRIX flip;
    flip.m_rows[1][1] = -1.0f;
    flip.m_rows[2][2] = -1.0f;
    return flip;
}

} // namespace

KC_RENDER::KC_RENDER()
{
    g_render = this;
}

// The body runs before the members are destroyed, so m_device is still alive while the texture
// names are given back to it. The default texture is in m_textures too and goes with the rest.
// m_camera only points at one of the two cameras and must not be deleted as well.
KC_RENDER::~KC_RENDER()
{
    for (auto& entry : m_textures) {
        if (m_device)
            m_device->destroy_texture(entry.first);
        delete entry.second;
    }
    delete m_camera_a;
    delete m_camera_b;
    // A renderer constructed later has taken g_render over; destroying the older one must leave
    // that pointer alone.
    if (g_render == this)
        g_render = nullptr;
}

int KC_RENDER::init(float near_plane, float far_plane, KC_WINDOW* window)
{
    m_window = window;
    auto device = std::make_unique<KC_GL_DEVICE>(window ? window->sdl_window() : nullptr);
    if (device->create() != 1) {
        g_engine_message = device->error();
        return -1;
    }
    return init_with_device(near_plane, far_plane, std::move(device));
}

int KC_RENDER::init_with_device(float near_plane, float far_plane, std::unique_ptr<KI_RENDER_DEVICE> device)
{
    m_near = near_plane;
    m_far = far_plane;
    m_device = std::move(device);
    if (!m_device) {
        g_engine_message = "There is no graphics device.";
        return -1;
    }
    // A new renderer has size 0 x 0, so its first init resets the device here. The cameras and the
    // projection used further down come from that reset.
    if (m_width != GAME_WIDTH || m_height != GAME_HEIGHT || m_full_screen || m_use_desktop_resolution) {
        m_full_screen = 0;
        m_use_desktop_resolution = 0;
        m_width = GAME_WIDTH;
        m_height = GAME_HEIGHT;
        if (reset_device() != 1) {
            g_engine_message = "The graphics device cannot be set up.";
            return -1;
        }
    }
    m_default_texture = create_default_texture();
    if (!m_default_texture) {
        g_engine_message = "The default texture cannot be made.";
        return -1;
    }
    flush();
    m_camera = m_camera_b;
    m_device->set_transform(KC_TRANSFORM_PROJECTION, m_projection);
    return 1;
}

int KC_RENDER::set_mode(int width, int height, bool full_screen, bool use_desktop_resolution)
{
    if (width == m_width && height == m_height && full_screen == bool(m_full_screen) &&
        use_desktop_resolution == bool(m_use_desktop_resolution))
        return 1;
    m_full_screen = full_screen;
    m_use_desktop_resolution = use_desktop_resolution;
    m_width = width;
    m_height = height;
    return reset_device();
}

// Drops a pending batch instead of drawing it, since the buffers are prepared again. The drawable
// size must be read before the letterbox is worked out, and the letterbox before the projection,
// which multiplies it in.
int KC_RENDER::reset_device()
{
    if (!m_device)
        return -1;
    m_batch_vertices = 0;
    m_batch_indices = 0;
    m_point_cursor = 0;
    m_device_ready = m_device->reset(m_vertex_capacity, index_capacity(), m_point_capacity) == 1;
    if (!m_device_ready)
        return -1;
    m_vertex_data.assign(size_t(m_vertex_capacity), KC_VERTEX());
    m_index_data.assign(size_t(index_capacity()), 0);
    m_point_data.assign(size_t(m_point_capacity), KC_POINT_VERTEX());
    // These values repeat the states that the device's own reset leaves. apply_state and
    // submit_triangles compare against them, so a mismatch here would make them skip a call the
    // device needs.
    m_state.m_flags = RF_BLEND | RF_CAMERA_B;
    m_state.m_address_mode = KC_ADDRESS_CLAMP;
    m_bound_texture = nullptr;
    m_device->set_transform(KC_TRANSFORM_VIEW, view_flip());
    m_device->drawable_size(m_back_width, m_back_height);
    update_letterbox();
    update_projection();
    return 1;
}

// Shrinks one axis so that the game picture keeps its shape on a surface of another shape. For
// 1024 x 768 on 1920 x 1080, c is 1.875 and d is 1.40625, so x is scaled by 0.75 and the picture
// covers 1440 of the 1920 columns. With no desktop resolution or an unknown size the matrix stays
// the identity.
void KC_RENDER::update_letterbox()
{
    m_letterbox.set_identity();
    if (!m_use_desktop_resolution || m_width <= 0 || m_height <= 0 || m_back_width <= 0 || m_back_height <= 0)
        return;
    if (m_back_width == m_width && m_back_height == m_height)
        return;
    const float c = float(m_back_width) / float(m_width);
    const float d = float(m_back_height) / float(m_height);
    if (c > d)
        m_letterbox.m_rows[0][0] = d / c;
    else if (c < d)
        m_letterbox.m_rows[1][1] = c / d;
}

int KC_RENDER::clear()
{
    return m_device ? m_device->clear(m_clear_color) : -1;
}

int KC_RENDER::begin_frame()
{
    if (m_frame_state != 1 || !m_device)
        return -1;
    // A drawable of a new size (a mode change that landed late, a resized
    // window) gets its letterbox and projection before anything is drawn.
    int width = 0, height = 0;
    m_device->drawable_size(width, height);
    const bool resized = width != m_back_width || height != m_back_height;
    // A failed reset leaves m_device_ready false and m_frame_state at 1, so the next call tries
    // the reset again.
    if ((resized || !m_device_ready) && reset_device() != 1)
        return -1;
    if (clear() != 1)
        return -1;
    m_frame_state = 0;
    m_submit_count = 0;
    m_flush_count = 0;
    m_state_change_count = 0;
    return 1;
}

int KC_RENDER::end_frame()
{
    if (m_frame_state != 0)
        return -1;
    flush();
    m_device->present();
    m_frame_state = 1;
    return 0;
}

KC_TEXTURE* KC_RENDER::create_default_texture()
{
    // Transparent black: a missing picture shows nothing.
    std::vector<unsigned char> pixels(size_t(DEFAULT_TEXTURE_SIZE) * DEFAULT_TEXTURE_SIZE * 4, 0);
    return texture_from_pixels(pixels.data(), DEFAULT_TEXTURE_SIZE, DEFAULT_TEXTURE_SIZE);
}

KC_TEXTURE* KC_RENDER::texture_from_pixels(unsigned char* rgba, int width, int height)
{
    if (!m_device)
        return nullptr;
    // The name 0 means that the device refused the picture, and no record is allocated. Otherwise
    // the map owns the record until destroy_texture or the destructor frees it.
    const uint32_t name = m_device->create_texture(rgba, width, height);
    if (!name)
        return nullptr;
    KC_TEXTURE* texture = new KC_TEXTURE;
    texture->m_texture = name;
    texture->m_width = width;
    texture->m_height = height;
    m_textures[name] = texture;
    return texture;
}

KC_TEXTURE* KC_RENDER::load_texture_file(const char* path)
{
    // Through memory, so that a file meets the same checks as an archive entry.
    std::vector<unsigned char> bytes;
    if (path) {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return load_texture_memory(bytes.data(), bytes.size());
}

KC_TEXTURE* KC_RENDER::load_texture_memory(const unsigned char* bytes, size_t size)
{
    KC_PICTURE picture;
    KC_TEXTURE* texture = decode_picture(bytes, size, picture)
                              ? texture_from_pixels(picture.m_rgba.get(), picture.m_width, picture.m_height)
                              : nullptr;
    return texture ? texture : texture_fallback();
}

KC_TEXTURE* KC_RENDER::texture_fallback()
{
    if (!m_default_texture)
        show_message_box(KC_MESSAGE_BOX_ERROR, "error", "defaultTexture not exist!!!");
    return m_default_texture;
}

int KC_RENDER::destroy_texture(KC_TEXTURE* texture)
{
    if (!texture || texture == m_default_texture)
        return -1;
    auto found = m_textures.find(texture->m_texture);
    // A record not made here is left alone: its name may belong to another texture.
    if (found == m_textures.end() || found->second != texture)
        return -1;
    if (texture == m_bound_texture) {
        // The pending batch still samples it.
        flush();
        // submit_triangles compares pointers, so a new texture allocated at the same address would
        // otherwise pass for the bound one.
        m_bound_texture = nullptr;
        m_device->bind_texture(nullptr);
    }
    m_device->destroy_texture(found->first);
    m_textures.erase(found);
    delete texture;
    return 1;
}

} // namespace KEL
