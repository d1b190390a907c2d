#pragma once

// Face codes. 0..41 are the faces in suit order; the editor shows 42.
enum CHIP_TYPE {
    CHIP_TYPE_UNSET = -1,
    CHIP_TYPE_FIRST_FLOWER = 34,
    CHIP_TYPE_FIRST_SEASON = 38,
    CHIP_TYPE_LAST_FACE = 41,
    CHIP_TYPE_EDITOR = 42,
};

constexpr int CHIP_FACE_COUNT = 42;

// The seven suits in code order.
enum CHIP_SUIT {
    SUIT_DIGITS,
    SUIT_DOTS,
    SUIT_BAMBOO,
    SUIT_DRAGONS,
    SUIT_WINDS,
    SUIT_FLOWERS,
    SUIT_SEASONS,
    SUIT_COUNT,
};

// The suit of a face code 0..41; SUIT_COUNT for anything else.
CHIP_SUIT suit_of_type(int type);

// What the rules know of one tile: its place, its face and its flags. Besides
// its pixel position (which flights and the drop-in move) a tile keeps its
// resting place, in pixels and in half-tile grid units from the layout
// origin: the free rule is decided on the grid, exactly.
struct TILE {
    TILE(float x, float y, int layer, bool is_bonus, bool is_special);

    bool is_selectable() const { return m_free && !m_removed; }
    bool is_flower() const { return m_type >= CHIP_TYPE_FIRST_FLOWER && m_type < CHIP_TYPE_FIRST_SEASON; }
    bool is_season() const { return m_type >= CHIP_TYPE_FIRST_SEASON && m_type <= CHIP_TYPE_LAST_FACE; }
    // Same place on the same layer never pairs; equal faces, two flowers or
    // two seasons do (two untyped tiles too).
    bool matches(const TILE& other) const;
    // Compared at the resting places, so tiles on their way in or out (a
    // drop-in, a slide) are judged where they belong.
    bool same_place(const TILE& other) const;

    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_home_x = 0.0f;
    float m_home_y = 0.0f;
    float m_grid_x = 0.0f;
    float m_grid_y = 0.0f;
    int m_layer = 0;
    int m_type = CHIP_TYPE_UNSET;
    bool m_is_bonus = false;
    bool m_is_special = false;
    bool m_removed = false;
    bool m_free = true;
    bool m_fixed = false;
};
