#pragma once
#include "tools/resgen/level_tile.h"

#include <string>
#include <vector>

enum SHAPE_FAMILY { FAMILY_PYRAMID, FAMILY_TOWER, FAMILY_BRIDGE, FAMILY_ANIMAL, FAMILY_LETTER, FAMILY_COUNT };

// How each layer grows out of the one below.
enum SHAPE_STACKING {
    STACK_HALF,   // one tile on every full 2 x 2 block, half a tile in: soft pyramids
    STACK_INNER,  // a tile straight above every tile with all four neighbours: terraces
    STACK_ROWS,   // a tile straight above every tile with a left and a right neighbour
    STACK_SPACED, // like STACK_HALF on every other block only: upper tiles all free
};

// A bottom layer drawn in whole tiles ('#' is a tile) and how it is stacked.
struct SHAPE {
    std::string name;
    SHAPE_FAMILY family;
    SHAPE_STACKING stacking;
    std::vector<std::string> rows;
};

// A shape built up to a number of layers and centred in the layout.
struct SHAPE_CANDIDATE {
    const SHAPE* shape = nullptr;
    int layers = 0;  // layers the stacking actually reached
    LEVEL_LAYOUT tiles;
};

// The library of layout shapes every level is made from: generated pyramids,
// terraces, walls and towers, and the shapes drawn in the authored library.
class SHAPE_LIBRARY {
public:
    // Fills the library from the authored text; false (the line named) when
    // it cannot be read.
    bool load(const std::string& text, const std::string& file_name);
    // Every shape built with 1 to 6 layers, each inside the pickable area and
    // with an even tile count (one top tile dropped where needed).
    std::vector<SHAPE_CANDIDATE> candidates() const;

    static LEVEL_LAYOUT build(const SHAPE& shape, int max_layers);
    // Whether every tile may be placed there: grid bounds, the panel corners,
    // no overlap on a layer, and each upper tile resting on the layer below.
    static bool fits(const LEVEL_LAYOUT& tiles);

private:
    void add(std::string name, SHAPE_FAMILY family, SHAPE_STACKING stacking, std::vector<std::string> rows);
    void add_generated();  // pyramids, terraces, walls, diamonds and towers

    std::vector<SHAPE> m_shapes;
};
