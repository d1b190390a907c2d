/*
 * Turns mouse points into places on the half-tile grid, and typed level names into file paths.
 * editor_grid copies the global tile and layout sizes into a value that the other grid functions
 * work from, so it must be built again when those sizes or the origin change. Snapping and the
 * cell test share one remainder, which stays non-negative left of and above the origin too.
 */
#include "game/editor/editor_grid.h"

#include "game/board/chip.h"
#include "game/rules/tile_geometry.h"

namespace {

// Pixels past the last cell corner at or before `value`, counted from `origin`.
int offset_in_cell(float value, float origin, int half)
{
    // The cast drops fractions and % keeps the sign: with half 20, a point 5 pixels before the
    // origin gives -5, corrected to 15, so a snap lands on the corner at -20. half must not be 0.
    const int offset = static_cast<int>(value - origin) % half;
    return offset < 0 ? offset + half : offset;
}

} // namespace

EDITOR_GRID editor_grid(float origin_x, float origin_y)
{
    EDITOR_GRID grid;
    grid.m_origin_x = origin_x;
    grid.m_origin_y = origin_y;
    grid.m_half_x = g_tile_size_x / 2;
    grid.m_half_y = g_tile_size_y / 2;
    grid.m_width = static_cast<float>(g_layout_columns * g_tile_size_x);
    grid.m_height = static_cast<float>(g_layout_rows * g_tile_size_y);
    return grid;
}

bool grid_contains(const EDITOR_GRID& grid, int x, int y)
{
    if (grid.m_half_x <= 0 || grid.m_half_y <= 0)
        return false;
    return is_mouse_in_rect(grid.m_origin_x, grid.m_origin_y, grid.m_width, grid.m_height, x, y);
}

bool grid_strictly_inside(const EDITOR_GRID& grid, float x, float y)
{
    return grid.m_origin_x < x && x < grid.m_origin_x + grid.m_width && grid.m_origin_y < y
           && y < grid.m_origin_y + grid.m_height;
}

void grid_snap(const EDITOR_GRID& grid, int x, int y, float& snapped_x, float& snapped_y)
{
    // The halves are used as divisors unchecked here; a true grid_contains beforehand rules out 0.
    snapped_x = static_cast<float>(x - offset_in_cell(static_cast<float>(x), grid.m_origin_x, grid.m_half_x));
    snapped_y = static_cast<float>(y - offset_in_cell(static_cast<float>(y), grid.m_origin_y, grid.m_half_y));
}

bool grid_on_cell(const EDITOR_GRID& grid, float x, float y)
{
    if (grid.m_half_x <= 0 || grid.m_half_y <= 0)
        return false;
    return offset_in_cell(x, grid.m_origin_x, grid.m_half_x) == 0
           && offset_in_cell(y, grid.m_origin_y, grid.m_half_y) == 0;
}

int grid_target_layer(const EDITOR_GRID& grid, const std::vector<CHIP*>& chips, float x, float y, int edit_layer)
{
    const int reach_x = grid.m_half_x * grid.m_half_x;
    const int reach_y = grid.m_half_y * grid.m_half_y;
    for (auto it = chips.rbegin(); it != chips.rend(); ++it) {
        const CHIP& chip = **it;
        if (chip.m_layer > edit_layer)
            continue;
        const float dx = x - chip.m_x;
        const float dy = y - chip.m_y;
        // Squares drop the sign: with halves of 20 the limit is 400, so a chip 20 pixels away
        // still counts and one 21 away (441) does not.
        if ((dx == 0.0f && dy == 0.0f)
            || (static_cast<int>(dx * dx) <= reach_x && static_cast<int>(dy * dy) <= reach_y))
            return chip.m_layer + 1;
    }
    return 0;
}

bool grid_can_shift(const EDITOR_GRID& grid, const std::vector<CHIP*>& chips, float dx, float dy)
{
    // One chip that would leave the rectangle refuses the whole shift; an empty list passes.
    for (const CHIP* chip : chips) {
        if (!grid_strictly_inside(grid, chip->m_x + dx, chip->m_y + dy))
            return false;
    }
    return true;
}

bool is_valid_level_name(const std::string& name)
{
    // An empty name passes, as level_path_for_name replaces it; "a..b" is refused.
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos
           && name.find("..") == std::string::npos;
}

std::string level_path_for_name(const std::string& name)
{
    return "XML/levels/" + (name.empty() ? std::string("default") : name) + ".xml";
}
