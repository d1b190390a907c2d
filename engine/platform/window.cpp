/*
 * Creates the game window and maps window positions to game pixels. The constructor measures the
 * desktop into globals that the centring and the letterbox rely on later. Mode changes go through
 * set_mode, which stores the settings, applies them to SDL and recomputes the letterbox.
 * to_game_pixels then uses the stored scale and offsets to turn mouse positions back into the
 * game's own coordinates.
 */
#include "engine/platform/window.h"

#include <algorithm>

namespace KEL {

KC_WINDOW* g_window = nullptr;
int g_desktop_width = 0;
int g_desktop_height = 0;

KC_LETTERBOX compute_letterbox(int game_width, int game_height, int desktop_width, int desktop_height)
{
    KC_LETTERBOX box;
    // An unmeasured desktop (0 x 0) would give a zero scale to divide by.
    if ((game_width == desktop_width && game_height == desktop_height) || game_width <= 0 || game_height <= 0 ||
        desktop_width <= 0 || desktop_height <= 0)
        return box;
    float desktop_w = static_cast<float>(desktop_width);
    float desktop_h = static_cast<float>(desktop_height);
    // The smaller ratio keeps the whole picture visible. A 1024 x 768 game on 1920 x 1080 gets
    // min(1.875, 1.40625) = 1.40625, so it is 1440 wide with bars of 240 left and right and none
    // above or below.
    box.m_scale = std::min(desktop_w / static_cast<float>(game_width), desktop_h / static_cast<float>(game_height));
    box.m_offset_x = (desktop_w - static_cast<float>(game_width) * box.m_scale) * 0.5f;
    box.m_offset_y = (desktop_h - static_cast<float>(game_height) * box.m_scale) * 0.5f;
    int left = static_cast<int>(box.m_offset_x);
    int top = static_cast<int>(box.m_offset_y);
    int right = static_cast<int>(desktop_w - box.m_offset_x);
    int bottom = static_cast<int>(desktop_h - box.m_offset_y);
    box.m_clipped = true;
    box.m_clip = SDL_Rect{left, top, right - left, bottom - top};
    return box;
}

KC_WINDOW::KC_WINDOW()
{
    SDL_DisplayMode mode;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        g_desktop_width = mode.w;
        g_desktop_height = mode.h;
    }
}

int KC_WINDOW::create(const std::string& title)
{
    // Hidden until style, size and mode are set, so these changes are not seen on screen.
    m_handle = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_width, m_height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!m_handle)
        return -1;
    apply_windowed_style();
    set_mode(m_width, m_height, m_full_screen, m_use_desktop_resolution);
    SDL_ShowWindow(m_handle);
    return 1;
}

void KC_WINDOW::set_mode(int width, int height, bool full_screen, bool use_desktop_resolution)
{
    m_width = width;
    m_height = height;
    m_full_screen = full_screen;
    m_use_desktop_resolution = use_desktop_resolution;
    // Before the window exists the settings are only stored; create passes them in here again.
    if (!m_handle)
        return;
    if (full_screen) {
        SDL_SetWindowFullscreen(m_handle, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        SDL_SetWindowFullscreen(m_handle, 0);
        // Works only because m_full_screen was updated above, and has to come before the borders
        // are measured, since they depend on the style.
        apply_windowed_style();
        SDL_SetWindowSize(m_handle, width, height);
        int top = 0, left = 0, bottom = 0, right = 0;
        SDL_GetWindowBordersSize(m_handle, &top, &left, &bottom, &right);
        int outer_width = width + left + right;
        int outer_height = height + top + bottom;
        // SDL places the client area, so the left border is added back: 800 wide with borders of 8
        // on a 1920 desktop gives 960 - 408 + 8 = 560, leaving 552 free on each side of the frame.
        SDL_SetWindowPosition(m_handle, g_desktop_width / 2 - outer_width / 2 + left,
                              g_desktop_height / 2 - outer_height / 2 + top);
    }
    update_letterbox();
}

void KC_WINDOW::update_letterbox()
{
    // Windowed the picture fills the client area: no scale, no offsets, no clip.
    KC_LETTERBOX box;
    if (m_full_screen)
        box = compute_letterbox(m_width, m_height, g_desktop_width, g_desktop_height);
    m_scale = box.m_scale;
    m_offset_x = box.m_offset_x;
    m_offset_y = box.m_offset_y;
    m_clipped = box.m_clipped;
    m_clip = box.m_clip;
    if (m_handle)
        SDL_SetWindowMouseRect(m_handle, m_clipped ? &m_clip : nullptr);
}

void KC_WINDOW::apply_windowed_style()
{
    if (m_full_screen || !m_handle)
        return;
    SDL_SetWindowBordered(m_handle, m_framed ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowResizable(m_handle, m_framed && m_resizable ? SDL_TRUE : SDL_FALSE);
}

void KC_WINDOW::set_title(const std::string& title)
{
    if (m_handle)
        SDL_SetWindowTitle(m_handle, title.c_str());
}

void KC_WINDOW::to_game_pixels(int window_x, int window_y, int& game_x, int& game_y) const
{
    if (!m_full_screen) {
        game_x = window_x;
        game_y = window_y;
        return;
    }
    // Undoes the letterbox: with scale 1.40625 and offset 240, window x 960 gives 512. A point on
    // a bar can give a negative value or one past the game size.
    game_x = static_cast<int>((static_cast<float>(window_x) - m_offset_x) / m_scale);
    game_y = static_cast<int>((static_cast<float>(window_y) - m_offset_y) / m_scale);
}

} // namespace KEL
