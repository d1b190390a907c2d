/*
 * Sorts face codes into suits and decides which two tiles may pair. Matching first rules out the
 * tile itself and a tile at the same resting place, then accepts equal faces or a shared flower or
 * season group.
 */
#include "game/rules/tile.h"

CHIP_SUIT suit_of_type(int type)
{
    if (type < 0 || type > CHIP_TYPE_LAST_FACE)
        return SUIT_COUNT;
    // Three suits of nine codes each: 17 / 9 is 1, SUIT_DOTS.
    if (type < 27)
        return static_cast<CHIP_SUIT>(type / 9);
    if (type < 30)
        return SUIT_DRAGONS;
    if (type < CHIP_TYPE_FIRST_FLOWER)
        return SUIT_WINDS;
    return type < CHIP_TYPE_FIRST_SEASON ? SUIT_FLOWERS : SUIT_SEASONS;
}

TILE::TILE(float x, float y, int layer, bool is_bonus, bool is_special)
    : m_x(x), m_y(y), m_home_x(x), m_home_y(y), m_layer(layer), m_is_bonus(is_bonus), m_is_special(is_special)
{
}

bool TILE::same_place(const TILE& other) const
{
    return m_home_x == other.m_home_x && m_home_y == other.m_home_y && m_layer == other.m_layer;
}

bool TILE::matches(const TILE& other) const
{
    if (&other == this || same_place(other))
        return false;
    if (m_type == other.m_type)
        return true;
    return (is_season() && other.is_season()) || (is_flower() && other.is_flower());
}
