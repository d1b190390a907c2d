#include "tools/resgen/shape_library.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

namespace {

using ROWS = std::vector<std::string>;

ROWS rectangle(int width, int height)
{
    return ROWS(height, std::string(width, '#'));
}

// Rows of the given widths, centred on one column (all widths odd or all even,
// so the rows stay on one grid).
ROWS centred_rows(const std::vector<int>& widths)
{
    const int widest = *std::max_element(widths.begin(), widths.end());
    ROWS rows;
    for (int w : widths) {
        const int pad = (widest - w) / 2;
        rows.push_back(std::string(pad, '.') + std::string(w, '#') + std::string(widest - w - pad, '.'));
    }
    return rows;
}

// Square-ish towers side by side, a tile apart, on a common bottom row.
ROWS towers(int count, int side, int height)
{
    const int width = count * side + count - 1;
    ROWS rows(height, std::string(width, '.'));
    for (int t = 0; t < count; ++t)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < side; ++x)
                rows[y][t * (side + 1) + x] = '#';
    rows.back() = std::string(width, '#');
    return rows;
}

// Letters five tiles wide and seven high; words of up to three.
const std::pair<char, ROWS> k_letters[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'J', {"..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##.."}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
};

ROWS word(const std::string& letters)
{
    ROWS rows(7);
    for (size_t i = 0; i < letters.size(); ++i)
        for (const auto& letter : k_letters)
            if (letter.first == letters[i])
                for (int y = 0; y < 7; ++y)
                    rows[y] += (i ? "." : "") + letter.second[y];
    return rows;
}

// Letters drawn with strokes two tiles thick, so they can carry layers.
ROWS bold_letter(char c)
{
    for (const auto& letter : k_letters)
        if (letter.first == c) {
            ROWS rows;
            for (const std::string& row : letter.second) {
                std::string wide;
                for (char cell : row)
                    wide += std::string(cell == '#' ? "##" : "..").substr(0, 2);
                rows.push_back(wide);
            }
            return rows;
        }
    return {};
}

} // namespace

SHAPE_LIBRARY::SHAPE_LIBRARY()
{
    auto add = [this](std::string name, SHAPE_FAMILY family, SHAPE_STACKING stacking, ROWS rows) {
        m_shapes.push_back(SHAPE{std::move(name), family, stacking, std::move(rows)});
    };

    for (int w = 5; w <= 14; ++w)
        for (int h = 3; h <= 8; ++h)
            if (w >= h)
                add("pyramid " + std::to_string(w) + "x" + std::to_string(h), FAMILY_PYRAMID, STACK_HALF, rectangle(w, h));
    for (int w = 7; w <= 15; w += 2)
        for (int h = 4; h <= 7; ++h)
            add("terrace " + std::to_string(w) + "x" + std::to_string(h), FAMILY_PYRAMID, STACK_INNER, rectangle(w, h));
    for (int w = 9; w <= 17; w += 2)
        for (int h = 2; h <= 5; ++h)
            add("wall " + std::to_string(w) + "x" + std::to_string(h), FAMILY_PYRAMID, STACK_ROWS, rectangle(w, h));
    // Open and flat, the top tiles apart from each other: the tutorial's board.
    add("garden", FAMILY_PYRAMID, STACK_SPACED, rectangle(9, 4));
    add("diamond small", FAMILY_PYRAMID, STACK_HALF, centred_rows({3, 5, 7, 9, 7, 5, 3}));
    add("diamond wide", FAMILY_PYRAMID, STACK_HALF, centred_rows({5, 9, 13, 15, 13, 9, 5}));
    add("diamond tall", FAMILY_PYRAMID, STACK_HALF, centred_rows({3, 5, 7, 9, 11, 9, 7, 5, 3}));
    add("hexagon", FAMILY_PYRAMID, STACK_HALF, centred_rows({7, 9, 11, 13, 11, 9, 7}));
    add("ziggurat", FAMILY_PYRAMID, STACK_INNER, centred_rows({5, 7, 9, 11, 13, 15, 15}));

    for (int count = 2; count <= 4; ++count)
        for (int side = 3; side <= 6; ++side)
            for (int extra = 0; extra <= 2; ++extra)
                if (count * side + count - 1 <= 17 && side + extra <= 8) {
                    const std::string name = "towers " + std::to_string(count) + "x" + std::to_string(side) + "+" + std::to_string(extra);
                    add(name, FAMILY_TOWER, STACK_HALF, towers(count, side, side + extra));
                    add(name + " stepped", FAMILY_TOWER, STACK_ROWS, towers(count, side, side + extra));
                }

    add("bridge arch", FAMILY_BRIDGE, STACK_HALF,
        {"#################", "#################", "####.........####", "###...........###", "###...........###", "###...........###"});
    add("bridge twin", FAMILY_BRIDGE, STACK_HALF,
        {"#################", "#################", "###....###....###", "###....###....###", "###....###....###", "##.....###.....##"});
    add("bridge river", FAMILY_BRIDGE, STACK_HALF,
        {"...###########...", "..#############..", "#################", "#################", "###...........###", "###...........###", "###...........###"});
    add("bridge gate", FAMILY_BRIDGE, STACK_ROWS,
        {"###############", "###############", "###.........###", "###.........###", "###.........###", "###.........###", "###.........###"});
    add("bridge viaduct", FAMILY_BRIDGE, STACK_HALF,
        {"#################", "#################", "##..##..##..##..#", "##..##..##..##..#", "##..##..##..##..#"});
    add("bridge steps", FAMILY_BRIDGE, STACK_INNER,
        {"......#####......", "....#########....", "..#############..", "#################", "#################", "###...........###", "###...........###"});

    add("turtle", FAMILY_ANIMAL, STACK_HALF,
        {"....#####....", "..#########..", ".###########.", "#############", ".###########.", "..#########..", "..##.....##.."});
    add("fish", FAMILY_ANIMAL, STACK_HALF,
        {".....#####.....", "#..#########...", "##############.", "###############", "##############.", "#..#########...", ".....#####....."});
    add("cat", FAMILY_ANIMAL, STACK_HALF,
        {"##.....##", "###...###", "#########", "#########", ".#######.", "..#####..", ".#######.", "#########", "#########"});
    add("butterfly", FAMILY_ANIMAL, STACK_HALF,
        {"####.....####", "#####...#####", "######.######", "..####.####..", ".#####.#####.", "#####...#####", "####.....####"});
    add("crane", FAMILY_ANIMAL, STACK_HALF,
        {"###.........###", "####.......####", ".#####...#####.", "..###########..", "....#######....", "....###.###....", "...###...###..."});
    add("crab", FAMILY_ANIMAL, STACK_HALF,
        {"##.........##", "##.........##", ".#..#####..#.", "..#########..", ".###########.", "#.#########.#", "..#.#...#.#.."});
    add("elephant", FAMILY_ANIMAL, STACK_HALF,
        {"..########.....", ".##########....", "#############..", "###############", "###.#########.#", "##..##.....##..", "#...##.....##.."});
    add("dragon", FAMILY_ANIMAL, STACK_HALF,
        {"##...............", "####.....#####...", ".#####..#######..", "..##############.", "...######...#####", "....####.....####", "...##..##.....##."});

    for (const char* text : {"ZEN", "TAO", "SUN", "TEA", "MAH", "JON", "HUE", "OHM"})
        add(std::string("word ") + text, FAMILY_LETTER, STACK_ROWS, word(text));
    for (char c : std::string("HMOTUXZ"))
        add(std::string("letter ") + c, FAMILY_LETTER, STACK_HALF, bold_letter(c));

    // Every drawn shape also comes stepped: layers shrinking only sideways
    // reach deeper stacks for the later packs.
    const size_t drawn = m_shapes.size();
    for (size_t i = 0; i < drawn; ++i)
        if (m_shapes[i].family >= FAMILY_BRIDGE && m_shapes[i].stacking == STACK_HALF)
            add(m_shapes[i].name + " stepped", m_shapes[i].family, STACK_ROWS, m_shapes[i].rows);
}

LEVEL_LAYOUT SHAPE_LIBRARY::build(const SHAPE& shape, int max_layers)
{
    const int height = static_cast<int>(shape.rows.size());
    int width = 0;
    for (const std::string& row : shape.rows)
        width = std::max(width, static_cast<int>(row.size()));
    // Centred on the screen's middle, which lies near posx 18, posy 10.
    const int left = 18 - (width - 1);
    const int top = 10 - (height - 1);

    std::set<std::pair<int, int>> layer;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < static_cast<int>(shape.rows[y].size()); ++x)
            if (shape.rows[y][x] == '#')
                layer.insert({left + 2 * x, top + 2 * y});

    LEVEL_LAYOUT tiles;
    for (int level = 0; level < max_layers && !layer.empty(); ++level) {
        // Row by row, left to right: the order a reader of the file expects.
        std::vector<std::pair<int, int>> ordered(layer.begin(), layer.end());
        std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
            return a.second != b.second ? a.second < b.second : a.first < b.first;
        });
        for (const auto& p : ordered)
            tiles.push_back(LEVEL_TILE{p.first, p.second, level});
        std::set<std::pair<int, int>> next;
        auto has = [&layer](int x, int y) { return layer.count({x, y}) > 0; };
        for (const auto& p : layer) {
            const int x = p.first, y = p.second;
            switch (shape.stacking) {
            case STACK_HALF:
            case STACK_SPACED:
                if (has(x + 2, y) && has(x, y + 2) && has(x + 2, y + 2) &&
                    (shape.stacking == STACK_HALF || ((x - left) % 4 == 0 && (y - top) % 4 == 0)))
                    next.insert({x + 1, y + 1});
                break;
            case STACK_INNER:
                if (has(x - 2, y) && has(x + 2, y) && has(x, y - 2) && has(x, y + 2))
                    next.insert(p);
                break;
            case STACK_ROWS:
                if (has(x - 2, y) && has(x + 2, y))
                    next.insert(p);
                break;
            }
        }
        layer.swap(next);
    }
    if (tiles.size() % 2)
        tiles.pop_back();  // the last tile of the top layer
    return tiles;
}

bool SHAPE_LIBRARY::fits(const LEVEL_LAYOUT& tiles)
{
    for (const LEVEL_TILE& t : tiles) {
        const int max_x = t.layer == 0 ? 35 : t.layer >= 5 ? 33 : 34;
        const int min_y = t.layer == 0 ? 1 : 2;
        if (t.layer > 5 || t.posx < 1 || t.posx > max_x || t.posy < min_y || t.posy > 19)
            return false;
        if (t.posy >= 18 && (t.posx < 7 || t.posx > 29))
            return false;
        bool resting = t.layer == 0;
        for (const LEVEL_TILE& o : tiles) {
            if (&o == &t)
                continue;
            const int dx = std::abs(o.posx - t.posx), dy = std::abs(o.posy - t.posy);
            if (o.layer == t.layer && dx < 2 && dy < 2)
                return false;
            if (o.layer == t.layer - 1 && dx <= 1 && dy <= 1)
                resting = true;
        }
        if (!resting)
            return false;
    }
    return true;
}

std::vector<SHAPE_CANDIDATE> SHAPE_LIBRARY::candidates() const
{
    std::vector<SHAPE_CANDIDATE> out;
    for (const SHAPE& shape : m_shapes) {
        int previous_count = -1;
        for (int max_layers = 1; max_layers <= 6; ++max_layers) {
            SHAPE_CANDIDATE c;
            c.shape = &shape;
            c.tiles = build(shape, max_layers);
            for (const LEVEL_TILE& t : c.tiles)
                c.layers = std::max(c.layers, t.layer + 1);
            const int count = static_cast<int>(c.tiles.size());
            if (count == previous_count)
                break;  // the stacking has run out of room
            previous_count = count;
            if (c.layers == max_layers && fits(c.tiles))
                out.push_back(std::move(c));
        }
    }
    return out;
}
