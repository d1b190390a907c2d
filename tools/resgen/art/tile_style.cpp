/*
 * Keeps a fixed table of tile colours and returns a copy of one row by set number.
 */
#include "tools/resgen/art/tile_style.h"

TILE_STYLE tile_style(int set_index)
{
    // Classic jade-backed ivory, rosewood-backed cream, lapis-backed white.
    static const TILE_STYLE styles[] = {
        {rgb(0xfff8e6), rgb(0xeadab4), rgb(0xd9c49a), rgb(0x2e7d4f),
         rgb(0xc62828), rgb(0x1b7a3a), rgb(0x1f4e9c), rgb(0x1a2f5c)},
        {rgb(0xfff3d6), rgb(0xecd2a0), rgb(0xd6b57e), rgb(0x8e3b1f),
         rgb(0xd03a1c), rgb(0x2f8a2a), rgb(0x2059b0), rgb(0x3a1e10)},
        {rgb(0xfbfaf3), rgb(0xe3e0cf), rgb(0xcdc8b0), rgb(0x27508f),
         rgb(0xb71c3c), rgb(0x0f7f62), rgb(0x23479e), rgb(0x142850)},
    };
    const int count = sizeof(styles) / sizeof(styles[0]);
    // Adding count before the second modulo brings negative indexes into range: -1 gives (-1 + 3)
    // % 3 = 2.
    return styles[(set_index % count + count) % count];
}
