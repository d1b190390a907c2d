#pragma once
#include <string>

#include <SDL.h>

namespace KEL {

// Where the game picture lands on a desktop of another size in full screen.
struct KC_LETTERBOX {
    float m_scale = 1.0f;
    float m_offset_x = 0.0f;
    float m_offset_y = 0.0f;
    bool m_clipped = false;      // the cursor is held inside the picture
    SDL_Rect m_clip{0, 0, 0, 0}; // the cursor rectangle when clipped (x, y, w, h)
};

KC_LETTERBOX compute_letterbox(int game_width, int game_height, int desktop_width, int desktop_height);

// The one top-level window, with an OpenGL-capable SDL window inside.
class KC_WINDOW {
public:
    // The defaults; starts SDL's video and measures g_desktop_width/height.
    KC_WINDOW();

    // Creates and shows the window; 1 on success, -1 (with a message in
    // SDL_GetError) when the window cannot be made.
    int create(const std::string& title);
    // Windowed (centred on the desktop) or desktop full screen with the letterbox.
    void set_mode(int width, int height, bool full_screen, bool use_desktop_resolution);
    // Scale, offsets and cursor clip of full screen; nothing when windowed.
    void update_letterbox();
    // Caption, border and resizing from the style flags; nothing in full screen.
    void apply_windowed_style();
    void set_title(const std::string& title);

    // A window position mapped into game pixels (through the letterbox in
    // desktop full screen), cut toward zero.
    void to_game_pixels(int window_x, int window_y, int& game_x, int& game_y) const;

    SDL_Window* sdl_window() const { return m_handle; }

    SDL_Window* m_handle = nullptr;
    int m_width = 1024;
    int m_height = 768;
    uint8_t m_full_screen = 0;
    uint8_t m_framed = 1;
    uint8_t m_resizable = 0;
    uint8_t m_minimize_box = 1;
    uint8_t m_maximize_box = 0;
    float m_scale = 1.0f;
    float m_offset_x = 0.0f;
    float m_offset_y = 0.0f;
    uint8_t m_use_desktop_resolution = 0;
    bool m_clipped = false;
    SDL_Rect m_clip{0, 0, 0, 0};
};

extern KC_WINDOW* g_window;
extern int g_desktop_width;
extern int g_desktop_height;

} // namespace KEL
