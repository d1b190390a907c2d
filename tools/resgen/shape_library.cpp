/*
 * Builds the stock of tile layouts that levels are chosen from. Loading first generates the
 * regular shapes, then parses the drawn ones from text, checks sizes and adds stepped variants.
 * Asking for candidates then stacks each shape to increasing depths and keeps the layouts that fit
 * the board. Shapes are stored as rows of whole tiles, while layouts use half-tile coordinates, so
 * one column or row is two units. Candidates point into the library's own list of shapes, so the
 * library must stay loaded and unchanged while they are in use.
 */
#include "tools/resgen/shape_library.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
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
    // The list must not be empty, since the result of max_element is dereferenced.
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
    // Three towers of side 4 need 12 columns plus 2 gaps, 14 in all. Each tower starts side + 1
    // columns after the previous one.
    const int width = count * side + count - 1;
    ROWS rows(height, std::string(width, '.'));
    for (int t = 0; t < count; ++t)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < side; ++x)
                rows[y][t * (side + 1) + x] = '#';
    // The full bottom row closes the gaps, joining the towers into one shape.
    rows.back() = std::string(width, '#');
    return rows;
}

// Words and letters share one family, so the caller must look at the word itself to tell them
// apart. When known comes back false the returned family is only a filler.
SHAPE_FAMILY family_of(const std::string& word, bool& known)
{
    known = true;
    if (word == "bridge") return FAMILY_BRIDGE;
    if (word == "animal") return FAMILY_ANIMAL;
    if (word == "word" || word == "letter") return FAMILY_LETTER;
    known = false;
    return FAMILY_PYRAMID;
}

// The spaced stacking has no keyword here; only the generated garden uses it. As in family_of, the
// result means nothing when known is false.
SHAPE_STACKING stacking_of(const std::string& word, bool& known)
{
    known = true;
    if (word == "half") return STACK_HALF;
    if (word == "inner") return STACK_INNER;
    if (word == "rows") return STACK_ROWS;
    known = false;
    return STACK_HALF;
}

// Glyphs side by side, a column apart.
bool word(const std::map<char, ROWS>& glyphs, const std::string& letters, ROWS& rows)
{
    // Each letter adds five columns and each gap one, so three letters are 17 wide, exactly the
    // limit that load enforces; a fourth would make 23 and be refused there.
    rows.assign(7, "");
    for (size_t i = 0; i < letters.size(); ++i) {
        const auto glyph = glyphs.find(letters[i]);
        if (glyph == glyphs.end())
            return false;
        for (int y = 0; y < 7; ++y)
            rows[y] += (i ? "." : "") + glyph->second[y];
    }
    return !letters.empty();
}

// A glyph with every stroke two tiles thick, so it can carry layers.
bool bold_letter(const std::map<char, ROWS>& glyphs, char c, ROWS& rows)
{
    const auto glyph = glyphs.find(c);
    if (glyph == glyphs.end())
        return false;
    rows.clear();
    // Only the columns are doubled: a glyph of 5 x 7 becomes 10 x 7.
    for (const std::string& row : glyph->second) {
        std::string wide;
        for (char cell : row)
            wide += cell == '#' ? "##" : "..";
        rows.push_back(wide);
    }
    return true;
}

} // namespace

void SHAPE_LIBRARY::add(std::string name, SHAPE_FAMILY family, SHAPE_STACKING stacking, std::vector<std::string> rows)
{
    m_shapes.push_back(SHAPE{std::move(name), family, stacking, std::move(rows)});
}

void SHAPE_LIBRARY::add_generated()
{
    // Shapes taller than wide are skipped, so width 5 comes only with heights 3 to 5.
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

    // The width test drops wide combinations: four towers of side 3 take 15 columns and stay, four
    // of side 4 would take 19.
    for (int count = 2; count <= 4; ++count)
        for (int side = 3; side <= 6; ++side)
            for (int extra = 0; extra <= 2; ++extra)
                if (count * side + count - 1 <= 17 && side + extra <= 8) {
                    const std::string name = "towers " + std::to_string(count) + "x" + std::to_string(side) + "+" + std::to_string(extra);
                    add(name, FAMILY_TOWER, STACK_HALF, towers(count, side, side + extra));
                    add(name + " stepped", FAMILY_TOWER, STACK_ROWS, towers(count, side, side + extra));
                }
}

bool SHAPE_LIBRARY::load(const std::string& text, const std::string& file_name)
{
    m_shapes.clear();
    add_generated();

    // The drawn shapes of the authored library.
    std::map<char, ROWS> glyphs;
    size_t start = 0;
    int line_number = 0;
    auto fail = [&](const char* why) {
        std::fprintf(stderr, "resgen: %s:%d: %s\n", file_name.c_str(), line_number, why);
        return false;
    };
    // This points into m_shapes, and growing that vector could move the shape. It holds because a
    // new shape is added only after an empty line has reset the pointer.
    SHAPE* open = nullptr;     // the drawn shape whose rows are being read
    ROWS* open_glyph = nullptr;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        ++line_number;
        // A leading '#' marks a comment only between blocks; inside one it is a tile, so comments
        // cannot stand among rows.
        if (!line.empty() && line[0] == '#' && !open && !open_glyph)
            continue;  // a comment
        if (line.empty()) {
            open = nullptr;
            open_glyph = nullptr;
            continue;
        }
        if (open || open_glyph) {
            if (line.find_first_not_of("#.") != std::string::npos)
                return fail("a row holds only '#' and '.'");
            (open ? open->rows : *open_glyph).push_back(line);
            continue;
        }
        std::istringstream words(line);
        std::string family_word, stacking_word, name;
        words >> family_word >> stacking_word;
        // The name is the rest of the line, spaces included. With nothing left to read it stays
        // empty, which the checks below rely on.
        std::getline(words >> std::ws, name);
        if (family_word == "glyph") {
            if (stacking_word.size() != 1 || !name.empty())
                return fail("expected glyph <letter>");
            // A map keeps its entries in place, so this pointer survives later insertions.
            // Defining a letter again replaces its earlier rows.
            open_glyph = &glyphs[stacking_word[0]];
            open_glyph->clear();
            continue;
        }
        bool family_known = false, stacking_known = false;
        const SHAPE_FAMILY family = family_of(family_word, family_known);
        const SHAPE_STACKING stacking = stacking_of(stacking_word, stacking_known);
        if (!family_known || !stacking_known || name.empty())
            return fail("expected <family> <stacking> <name>");
        // Words and letters are composed at once from the glyphs read so far, the tests below
        // filling rows as they go. Bridges and animals are added with no rows and receive them
        // from the lines that follow.
        ROWS rows;
        if (family_word == "word" && !word(glyphs, name, rows))
            return fail("a word of glyphs defined above");
        if (family_word == "letter" && (name.size() != 1 || !bold_letter(glyphs, name[0], rows)))
            return fail("a letter among the glyphs defined above");
        add((family == FAMILY_BRIDGE ? "bridge " : family_word == "word" ? "word " : family_word == "letter" ? "letter " : "") + name,
            family, stacking, rows);
        if (family == FAMILY_BRIDGE || family == FAMILY_ANIMAL)
            open = &m_shapes.back();
    }
    for (const auto& glyph : glyphs)
        if (glyph.second.size() != 7 || std::any_of(glyph.second.begin(), glyph.second.end(),
                                                     [](const std::string& row) { return row.size() != 5; }))
            return fail("a glyph is five tiles wide and seven high");
    // A header with no rows under it is caught here, as rows arrive only after the shape was
    // added. At 17 x 9 a centred bottom layer spans posx 2 to 34 and posy 2 to 18.
    for (const SHAPE& shape : m_shapes)
        if (shape.rows.empty() || shape.rows.size() > 9 ||
            std::any_of(shape.rows.begin(), shape.rows.end(), [](const std::string& row) { return row.size() > 17; })) {
            std::fprintf(stderr, "resgen: %s: shape %s is empty or larger than 17 x 9 tiles\n", file_name.c_str(),
                         shape.name.c_str());
            return false;
        }

    // Every drawn shape also comes stepped: layers shrinking only sideways
    // reach deeper stacks for the later packs.
    const size_t drawn = m_shapes.size();
    // The count is taken beforehand so that the loop does not visit its own additions. The family
    // comparison depends on the enum order, with the drawn families after pyramids and towers;
    // generated towers already have stepped twins. The arguments are copied before the vector
    // grows.
    for (size_t i = 0; i < drawn; ++i)
        if (m_shapes[i].family >= FAMILY_BRIDGE && m_shapes[i].stacking == STACK_HALF)
            add(m_shapes[i].name + " stepped", m_shapes[i].family, STACK_ROWS, m_shapes[i].rows);
    return true;
}

LEVEL_LAYOUT SHAPE_LIBRARY::build(const SHAPE& shape, int max_layers)
{
    const int height = static_cast<int>(shape.rows.size());
    int width = 0;
    for (const std::string& row : shape.rows)
        width = std::max(width, static_cast<int>(row.size()));
    // Centred on the screen's middle, which lies near posx 18, posy 10.
    const int left = 18 - (width - 1);
    // Nine columns start at posx 10 and end at 26, around 18; seven rows start at posy 4 and end
    // at 16.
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
        // The set orders by x first, so the tiles are sorted again by y and then x.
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
            // A rectangle of 5 x 3 carries 4 x 2, then 3 x 1, and stops there: 15 + 8 + 3 = 26
            // tiles. The spaced variant accepts only blocks at even columns and rows, so the 9 x 4
            // garden gets 8 upper tiles and no third layer.
            case STACK_HALF:
            case STACK_SPACED:
                if (has(x + 2, y) && has(x, y + 2) && has(x + 2, y + 2) &&
                    (shape.stacking == STACK_HALF || ((x - left) % 4 == 0 && (y - top) % 4 == 0)))
                    next.insert({x + 1, y + 1});
                break;
            // Loses a tile on each side: 7 x 4 carries 5 x 2, whose tiles lack a neighbour above
            // or below, so the stack ends.
            case STACK_INNER:
                if (has(x - 2, y) && has(x + 2, y) && has(x, y - 2) && has(x, y + 2))
                    next.insert(p);
                break;
            // Only the width shrinks, by two per layer, so even two rows go deep: 9 x 2 gives 18,
            // 14, 10, 6 and 2 tiles.
            case STACK_ROWS:
                if (has(x - 2, y) && has(x + 2, y))
                    next.insert(p);
                break;
            }
        }
        layer.swap(next);
    }
    // Tiles leave in pairs, so the count must be even. If the top layer was a single tile, that
    // whole layer disappears.
    if (tiles.size() % 2)
        tiles.pop_back();  // the last tile of the top layer
    return tiles;
}

bool SHAPE_LIBRARY::fits(const LEVEL_LAYOUT& tiles)
{
    for (const LEVEL_TILE& t : tiles) {
        // The right limit tightens with height: 35 on the bottom, 34 on layers 1 to 4, 33 on layer
        // 5.
        const int max_x = t.layer == 0 ? 35 : t.layer >= 5 ? 33 : 34;
        const int min_y = t.layer == 0 ? 1 : 2;
        if (t.layer > 5 || t.posx < 1 || t.posx > max_x || t.posy < min_y || t.posy > 19)
            return false;
        // The lowest rows must keep clear of both corners. A nine-row shape has its bottom row at
        // posy 18, so that row can be at most 11 tiles wide when centred.
        if (t.posy >= 18 && (t.posx < 7 || t.posx > 29))
            return false;
        bool resting = t.layer == 0;
        for (const LEVEL_TILE& o : tiles) {
            if (&o == &t)
                continue;
            const int dx = std::abs(o.posx - t.posx), dy = std::abs(o.posy - t.posy);
            // A tile covers 2 x 2 units, so two on one layer collide when both distances are below
            // 2. Two tiles at the same place are refused as well.
            if (o.layer == t.layer && dx < 2 && dy < 2)
                return false;
            // One supporting tile is enough, even when offset by one unit both ways, which is a
            // quarter of its face.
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
            // A pyramid of 5 x 5 gives 24, 40, 50 and 54 tiles for one to four layers. The fifth
            // layer is a single tile that build drops, so the count stays at 54 and the search
            // ends.
            if (count == previous_count)
                break;  // the stacking has run out of room
            previous_count = count;
            // A layout that does not fit is skipped without ending the search. The layer test
            // refuses a one-tile shape, which build leaves empty.
            if (c.layers == max_layers && fits(c.tiles))
                out.push_back(std::move(c));
        }
    }
    return out;
}
