#pragma once

namespace KEL {
class KC_FONT;
class KC_SPRITE;
class KC_TEXTURE;
}

// The board's own pictures besides the chips: selection frame, font,
// blocked-chip shade and the overlay that darkens the board.
class BOARD_DECOR {
public:
    BOARD_DECOR() = default;
    ~BOARD_DECOR();
    BOARD_DECOR(const BOARD_DECOR&) = delete;
    BOARD_DECOR& operator=(const BOARD_DECOR&) = delete;

    // Sized for the current tile geometry; the shade is cut from the tile
    // set's shade cell, the overlay covers the screen with the texture of
    // the manager's dim layer. Either sprite may be null.
    void create(KEL::KC_SPRITE* shade_cell, KEL::KC_SPRITE* dim_layer, int screen_width, int screen_height);
    void destroy();

    KEL::KC_FONT* m_font = nullptr;
    KEL::KC_SPRITE* m_selection_frame = nullptr;
    KEL::KC_SPRITE* m_shade = nullptr;
    KEL::KC_SPRITE* m_overlay = nullptr;

private:
    KEL::KC_TEXTURE* m_frame_texture = nullptr;
    KEL::KC_TEXTURE* m_font_texture = nullptr;
};
