#pragma once
#include <string>
#include <vector>

class CHIP;

// The layout's half-tile grid in screen pixels, as the level editor places
// chips on it. Cells are counted from the layout origin, which need not be a
// multiple of half a tile.
struct EDITOR_GRID {
    float m_origin_x = 0.0f;
    float m_origin_y = 0.0f;
    int m_half_x = 0;        // integer halves of the tile size
    int m_half_y = 0;
    float m_width = 0.0f;    // the layout rectangle from the origin
    float m_height = 0.0f;
};

// The grid of the current tile geometry at a layout origin.
EDITOR_GRID editor_grid(float origin_x, float origin_y);

// The layout rectangle, edges included. A grid without cells contains nothing.
bool grid_contains(const EDITOR_GRID& grid, int x, int y);
// Strictly inside the layout rectangle.
bool grid_strictly_inside(const EDITOR_GRID& grid, float x, float y);
// The cell corner at or left of and above the point, counted from the origin.
void grid_snap(const EDITOR_GRID& grid, int x, int y, float& snapped_x, float& snapped_y);
// The point is a cell corner.
bool grid_on_cell(const EDITOR_GRID& grid, float x, float y);

// The layer a new chip at the snapped point stacks on: one above the last
// chip (in list order) on or below `edit_layer` that covers the point, else 0.
int grid_target_layer(const EDITOR_GRID& grid, const std::vector<CHIP*>& chips, float x, float y, int edit_layer);
// Every chip moved by (dx, dy) stays strictly inside the layout rectangle.
bool grid_can_shift(const EDITOR_GRID& grid, const std::vector<CHIP*>& chips, float dx, float dy);

// A typed level name may not leave the levels folder: no "/", "\" or "..".
bool is_valid_level_name(const std::string& name);
// "XML/levels/" + name + ".xml"; the default level for an empty name.
std::string level_path_for_name(const std::string& name);
