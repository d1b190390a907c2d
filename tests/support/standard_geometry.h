#pragma once
// The shipped tile geometry for a test's lifetime: tile 48 x 62 (or the size
// given), layers shifted 5 and 5, an 18 x 10 layout, so on a 1024 x 768
// screen the layout starts at (78, 80), which is not on the screen's
// half-tile grid. The geometry is global: what was there before comes back.
#include "game/rules/tile_geometry.h"

class STANDARD_GEOMETRY {
public:
    explicit STANDARD_GEOMETRY(int size_x = 48, int size_y = 62)
    {
        use(size_x, size_y);
    }
    ~STANDARD_GEOMETRY()
    {
        g_tile_size_x = m_saved[0];
        g_tile_size_y = m_saved[1];
        g_layer_offset_x = m_saved[2];
        g_layer_offset_y = m_saved[3];
        g_shadow_offset_x = m_saved[4];
        g_shadow_offset_y = m_saved[5];
        g_layout_rows = m_saved[6];
        g_layout_columns = m_saved[7];
    }
    STANDARD_GEOMETRY(const STANDARD_GEOMETRY&) = delete;
    STANDARD_GEOMETRY& operator=(const STANDARD_GEOMETRY&) = delete;

    // Another tile size within the same test.
    void use(int size_x, int size_y) const
    {
        g_tile_size_x = size_x;
        g_tile_size_y = size_y;
        g_layer_offset_x = 5;
        g_layer_offset_y = 5;
        g_layout_rows = 10;
        g_layout_columns = 18;
    }

private:
    const int m_saved[8] = {g_tile_size_x,     g_tile_size_y,     g_layer_offset_x, g_layer_offset_y,
                            g_shadow_offset_x, g_shadow_offset_y, g_layout_rows,    g_layout_columns};
};
