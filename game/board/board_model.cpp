/*
 * Turns a level document into chips on a screen layout, has the rules deal faces to them, and
 * writes the board back as XML. Loading has two stages: the tiles are read and checked into a
 * plain list, and the board changes once they have passed. The board owns its chips through raw
 * pointers; the rules get temporary lists of the same pointers as tiles, and their order is copied
 * back. Tile geometry has to be in place before a level is read, because pixel positions are fixed
 * from the origin at load time.
 */
#include "game/board/board_model.h"

#include "game/profile/mahjong_consts.h"
#include "game/profile/taken_document.h"
#include "game/rules/free_rule.h"
#include "game/rules/tile_geometry.h"

#include "engine/core/attribute_reader.h"
#include "engine/core/callback.h"
#include "engine/core/globals.h"
#include "engine/resources/file_utils.h"

#include <pugixml.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <tuple>

namespace {

const char* const SUIT_NAMES[SUIT_COUNT] = {"digits", "dots", "bamboo", "dragons", "winds", "flowers", "seasons"};

// Bounds no real level comes near. Past them the deal's layer arithmetic
// overflows and the drop-in runs for minutes, so such a level is refused.
constexpr int MAX_LEVEL_LAYER = 63;
constexpr size_t MAX_LEVEL_CHIPS = 1000;

// Numbers beyond an int are clamped, never narrowed into another value.
int read_int(const pugi::xml_attribute& attribute)
{
    return KEL::read_int(attribute.value());
}

float read_float(const pugi::xml_attribute& attribute)
{
    return KEL::read_float(attribute.value());
}

// A task target from 0 to the largest int; NaN and negative values give 0.
int clamped_target(float value)
{
    if (!(value > 0.0f))
        return 0;
    // INT_MAX as a float rounds up to 2147483648, so the test must be >= for the cast below to
    // stay in range; the next lower float, 2147483520, fits an int.
    if (value >= static_cast<float>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(value);
}

// "M.SS": whole minutes and two digits of seconds after the point. Minutes
// are clamped so that the seconds still fit an int.
int minutes_and_seconds(float value)
{
    // This gives 35791392 minutes, or 2147483520 seconds, which leaves room for the 100 that the
    // rounded fraction can add at most.
    constexpr float MAX_MINUTES = static_cast<float>((INT_MAX - 100) / 60);
    if (!(value > 0.0f))
        return 0;
    value = std::min(value, MAX_MINUTES);
    const int minutes = static_cast<int>(value);
    const float fraction = value - static_cast<float>(minutes);
    // Rounding matters: 1.3 is stored slightly low, so its fraction times 100 is about 29.999995
    // and truncation would give 29. With it, 1.3 becomes 60 + 30 = 90 seconds. Digits above 59 are
    // accepted, so 1.75 gives 135.
    return minutes * 60 + static_cast<int>(std::lround(fraction * 100.0f));
}

EXTRA_TASK read_task(const pugi::xml_node& node)
{
    EXTRA_TASK task;
    if (!node)
        return task;
    const float value = read_float(node.attribute("val"));
    const std::string type = node.attribute("type").value();
    if (type == "money") {
        task.m_type = TASK_MONEY;
        task.m_target = clamped_target(value);
    } else if (type == "moves") {
        task.m_type = TASK_MOVES;
        task.m_target = clamped_target(value);
    } else if (type == "time") {
        task.m_type = TASK_TIME;
        task.m_target = minutes_and_seconds(value);
    }
    return task;
}

// The inverse of read_task: 90 seconds are written as "1.30" and read back as 90. A type other
// than time or moves comes out as "money", so callers must leave out TASK_NONE.
void write_task(pugi::xml_node node, const EXTRA_TASK& task)
{
    char value[32];
    if (task.m_type == TASK_TIME)
        std::snprintf(value, sizeof value, "%d.%02d", task.m_target / 60, task.m_target % 60);
    else
        std::snprintf(value, sizeof value, "%d", task.m_target);
    node.append_attribute("val") = value;
    node.append_attribute("type") = task.m_type == TASK_TIME ? "time" : task.m_type == TASK_MOVES ? "moves" : "money";
}

void report(const std::string& message)
{
    // The message is stored before the callback runs, so that a listener reading it finds this
    // text.
    KEL::g_engine_message = message;
    std::fprintf(stderr, "%s\n", message.c_str());
    KEL::call_slot(KEL::g_on_engine_message);
}

// The pack number that starts at the third character of the file's own name.
int pack_from_name(const std::string& name)
{
    const size_t slash = name.rfind('/');
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    // "ab12_3.xml" gives 12, because strtol stops at the first character that is not a digit. A
    // name of two characters or fewer, or one without a number there, gives 0.
    return base.size() > 2 ? static_cast<int>(std::strtol(base.c_str() + 2, nullptr, 10)) : 0;
}

std::string format_g(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

} // namespace

int BOARD_MODEL::load_level(const std::string& name)
{
    const TAKEN_DOCUMENT document(name.c_str());
    if (!document.get()) {
        report(name + ": no such level or not XML; the board is unchanged");
        return -1;
    }
    return load_level_document(*document.get(), name);
}

namespace {

// One tile element as read, before it becomes a chip.
struct LEVEL_TILE {
    float m_posx;
    float m_posy;
    int m_layer;
    int m_type;
    bool m_fixed;
    bool m_bonus;
    bool m_special;
};

std::string tile_name(const std::string& level, int index)
{
    return level + ": tile " + std::to_string(index);
}

// The tiles of a level inside the bounds, or false after a message that
// refuses the level.
bool read_tiles(const pugi::xml_node& tiles, const std::string& name, std::vector<LEVEL_TILE>& out)
{
    const std::string refused = "; the level is refused";
    // Grid places are half tiles; the layout's edges are included.
    const float grid_x = 2.0f * static_cast<float>(g_layout_columns);
    const float grid_y = 2.0f * static_cast<float>(g_layout_rows);
    std::map<std::tuple<int, float, float>, int> places;
    int index = 0;
    for (const pugi::xml_node& tile : tiles.children()) {
        if (tile.type() != pugi::node_element)
            continue;
        // Counted before the checks, so the numbers in messages follow the elements of the file
        // from 1, including those left out.
        ++index;
        const float posx = read_float(tile.attribute("posx"));
        const float posy = read_float(tile.attribute("posy"));
        const int layer = read_int(tile.attribute("level"));
        // This must come before the range and duplicate tests: NaN compares false with both edges
        // and would pass as inside, and it would break the ordering of the map's keys.
        if (layer < 0 || !std::isfinite(posx) || !std::isfinite(posy)) {
            report(tile_name(name, index) + " has a layer below 0 or no position; left out");
            continue;
        }
        // Tiles that were left out do not count. With 1000 accepted, the next usable one refuses
        // the level.
        if (out.size() == MAX_LEVEL_CHIPS) {
            report(name + ": more than " + std::to_string(MAX_LEVEL_CHIPS) + " tiles" + refused);
            return false;
        }
        if (layer > MAX_LEVEL_LAYER) {
            report(tile_name(name, index) + " lies on layer " + std::to_string(layer) + ", above the highest layer "
                   + std::to_string(MAX_LEVEL_LAYER) + refused);
            return false;
        }
        if (posx < 0.0f || posx > grid_x || posy < 0.0f || posy > grid_y) {
            report(tile_name(name, index) + " lies outside the layout at " + format_g(posx) + " " + format_g(posy)
                   + refused);
            return false;
        }
        // Only an identical place on the same layer counts as a duplicate; tiles that overlap by
        // half a tile are accepted here.
        const auto placed = places.emplace(std::make_tuple(layer, posx, posy), index);
        if (!placed.second) {
            report(tile_name(name, index) + " lies on tile " + std::to_string(placed.first->second)
                   + " on the same layer" + refused);
            return false;
        }
        // The three flags go by the presence of the attribute, not its value: fixed="false" still
        // makes a fixed tile.
        LEVEL_TILE read{posx, posy, layer, read_int(tile.attribute("type")), !tile.attribute("fixed").empty(),
                        !tile.attribute("isbonus").empty(), !tile.attribute("isspecial").empty()};
        if (read.m_type < CHIP_TYPE_UNSET || read.m_type > CHIP_TYPE_EDITOR) {
            report(tile_name(name, index) + " has the face code " + std::to_string(read.m_type)
                   + "; dealt as an unfixed tile");
            read.m_type = CHIP_TYPE_EDITOR;
            read.m_fixed = false;
        }
        out.push_back(read);
    }
    return true;
}

} // namespace

// Everything that can refuse the level happens in read_tiles, before the first change to the
// board. A document without a "tiles" element is not refused: it yields an empty board and the
// answer 1.
int BOARD_MODEL::load_level_document(const pugi::xml_document& document, const std::string& name)
{
    const pugi::xml_node tiles = document.child("tiles");
    std::vector<LEVEL_TILE> read;
    if (!read_tiles(tiles, name, read))
        return -1;

    m_pack = pack_from_name(name);
    m_tasks[0] = EXTRA_TASK();
    m_tasks[1] = EXTRA_TASK();
    m_top_layer = 0;
    m_edit_layer = 0;
    delete_chips();

    for (const LEVEL_TILE& tile : read) {
        CHIP* chip = new CHIP(m_face_atlas, 0.0f, 0.0f, tile.m_layer, tile.m_bonus, tile.m_special);
        place_at_grid(*chip, tile.m_posx, tile.m_posy, m_origin_x, m_origin_y);
        chip->m_type = tile.m_type;
        chip->m_fixed = tile.m_fixed;
        m_chips.push_back(chip);
        m_top_layer = std::max(m_top_layer, tile.m_layer);
        m_edit_layer = std::max(m_edit_layer, tile.m_layer);
    }
    sort_chips(1, true);
    update_free_flags();

    const pugi::xml_node suits = document.child("suits");
    // Without a "suits" element every suit is on; with one, just the suits it names are on,
    // whatever their values.
    for (int suit = 0; suit < SUIT_COUNT; ++suit)
        m_suits[suit] = !suits || !suits.attribute(SUIT_NAMES[suit]).empty();
    // Without the element, the special count and the distance keep the values they had before the
    // load.
    if (tiles) {
        m_specials = read_int(tiles.attribute("specsTotal"));
        g_tiles_distance = std::max(0, read_int(tiles.attribute("tilesDistance")));
    }
    m_tasks[0] = read_task(document.child("extratask1"));
    m_tasks[1] = read_task(document.child("extratask2"));
    return 1;
}

int BOARD_MODEL::save_level(const std::string& path) const
{
    pugi::xml_document document;
    pugi::xml_node tiles = document.append_child("tiles");
    tiles.append_attribute("targetmoves") = m_target_moves;
    tiles.append_attribute("specsTotal") = m_specials;
    // Kept, so that a level saved from the editor deals as it did when loaded.
    tiles.append_attribute("tilesDistance") = g_tiles_distance;
    // Written even when no suit is on: an empty element loads as no suits, whereas a missing one
    // would load as all of them.
    pugi::xml_node suits = document.append_child("suits");
    for (int suit = 0; suit < SUIT_COUNT; ++suit) {
        if (m_suits[suit])
            suits.append_attribute(SUIT_NAMES[suit]) = "true";
    }
    for (const CHIP* chip : m_chips) {
        pugi::xml_node tile = tiles.append_child("tile");
        tile.append_attribute("posx") = format_g(chip->m_grid_x).c_str();
        tile.append_attribute("posy") = format_g(chip->m_grid_y).c_str();
        tile.append_attribute("level") = chip->m_layer;
        // The loader looks for presence alone, so a flag that is off must be left out rather than
        // written as "false".
        if (chip->m_fixed)
            tile.append_attribute("fixed") = "true";
        tile.append_attribute("type") = chip->m_type;
        if (chip->m_is_bonus)
            tile.append_attribute("isbonus") = "true";
        if (chip->m_is_special)
            tile.append_attribute("isspecial") = "true";
    }
    const char* const task_names[2] = {"extratask1", "extratask2"};
    for (int task = 0; task < 2; ++task) {
        if (m_tasks[task].m_type != TASK_NONE)
            write_task(document.append_child(task_names[task]), m_tasks[task]);
    }
    std::ostringstream text;
    // The declaration is suppressed here because the next statement puts its own in front of the
    // text.
    document.save(text, "\t", pugi::format_default | pugi::format_no_declaration);
    const std::string data = "<?xml version=\"1.0\"?>\n" + text.str();
    return KEL::save_file_safely(path.c_str(), data.data(), data.size()) ? 1 : -1;
}

// One value for the whole program: loading a level into one board also changes the distance used
// by the next deal on any other board.
int g_tiles_distance = 0;

BOARD_MODEL::BOARD_MODEL(int screen_width, int screen_height)
    : m_screen_width(screen_width), m_screen_height(screen_height)
{
    m_suits.fill(true);
    layout_origin(m_screen_width, m_screen_height, m_origin_x, m_origin_y);
}

BOARD_MODEL::~BOARD_MODEL()
{
    delete_chips();
}

void BOARD_MODEL::delete_chips()
{
    for (CHIP* chip : m_chips)
        delete chip;
    m_chips.clear();
    // The plan's pairs point at the chips just deleted, so it has to go with them.
    m_deal_plan = DEAL_PLAN();
}

// The details read into the local set are dropped; what is kept is the origin, recomputed whatever
// the result says.
int BOARD_MODEL::load_tile_geometry(const pugi::xml_document& tiles, const std::string& set_name)
{
    TILE_SET_INFO set;
    const int result = read_tile_geometry(tiles, set_name, set);
    layout_origin(m_screen_width, m_screen_height, m_origin_x, m_origin_y);
    return result;
}

KEL::KC_TEXTURE* BOARD_MODEL::load_tile_set(const std::string& set_name)
{
    // Remembered before load() replaces them. Afterwards they serve for comparison alone and must
    // not be dereferenced.
    KEL::KC_SPRITE* const old_free = m_sprites.m_pic_free_chip;
    KEL::KC_SPRITE* const old_empty = m_sprites.m_pic_empty_chip;
    KEL::KC_TEXTURE* atlas = m_sprites.load(set_name);
    m_face_atlas = m_sprites.m_face_atlas;
    // The bases and editor pictures were made anew: no chip may keep the old ones.
    for (CHIP* chip : m_chips) {
        // A null base makes the chip adopt the first base passed to its next draw.
        chip->m_base = nullptr;
        // The null test keeps a chip without a face from matching an old picture that was itself
        // null and so gaining a face.
        if (chip->m_face && chip->m_face == old_free)
            chip->m_face = m_sprites.m_pic_free_chip;
        else if (chip->m_face && chip->m_face == old_empty)
            chip->m_face = m_sprites.m_pic_empty_chip;
    }
    layout_origin(m_screen_width, m_screen_height, m_origin_x, m_origin_y);
    return atlas;
}

// Grid units are half tiles: with an origin of 100 and tiles 60 wide, x = 190 gives (190 - 100) /
// 30 = 3, one and a half tiles. The size is halved as an integer, so a width of 61 also gives 30.
// A size of 0 gives place 0 instead of a division by zero.
void BOARD_MODEL::place_on_grid(CHIP& chip) const
{
    const float half_x = static_cast<float>(g_tile_size_x / 2);
    const float half_y = static_cast<float>(g_tile_size_y / 2);
    chip.m_grid_x = half_x > 0.0f ? (chip.m_x - m_origin_x) / half_x : 0.0f;
    chip.m_grid_y = half_y > 0.0f ? (chip.m_y - m_origin_y) / half_y : 0.0f;
}

bool BOARD_MODEL::update_chip_free(CHIP* chip, const std::vector<CHIP*>& chips)
{
    return set_free(chip, tiles_of(chips));
}

bool BOARD_MODEL::set_free(CHIP* chip, const std::vector<TILE*>& tiles)
{
    // A removed chip answers false, but its stored flag and face are left as they were.
    if (!chip || chip->m_removed)
        return false;
    chip->m_free = is_chip_free(*chip, tiles);
    // In the editor an unfixed chip shows whether it is free instead of a dealt face, so this
    // replaces the face sprite on every refresh.
    if (m_editor_mode && !chip->m_fixed)
        chip->m_face = chip->m_free ? m_sprites.m_pic_free_chip : m_sprites.m_pic_empty_chip;
    return chip->m_free;
}

void BOARD_MODEL::update_free_flags()
{
    // Built once for the whole pass; calling update_chip_free per chip would build the list again
    // each time.
    const std::vector<TILE*> tiles = tiles_of(m_chips);
    for (CHIP* chip : m_chips) {
        if (!chip->m_removed)
            set_free(chip, tiles);
    }
}

void BOARD_MODEL::sort_chips(int direction, bool by_distance, std::vector<CHIP*>* chips)
{
    std::vector<CHIP*>& list = chips ? *chips : m_chips;
    std::vector<TILE*> tiles = tiles_of(list);
    ::sort_chips(tiles, direction, by_distance, m_screen_width, m_screen_height);
    // The rules sorted a copy of the pointers, so the order is written back over the same list.
    // This relies on the sort keeping the number of tiles; the chips themselves do not move in
    // memory.
    std::transform(tiles.begin(), tiles.end(), list.begin(), chip_of);
}

KEL::KC_SPRITE* BOARD_MODEL::base_of(const CHIP& chip) const
{
    // Bonus is tested first, so a chip that is both bonus and special gets the bonus base.
    if (chip.m_is_bonus)
        return m_sprites.m_base_bonus;
    return chip.m_is_special ? m_sprites.m_base_special : m_sprites.m_base_normal;
}

void BOARD_MODEL::start_removal(CHIP& chip) const
{
    const MAHJONG_CONSTS& consts = get_consts();
    const float points = consts.chip_trail_length;
    // The constant is used as a number of points. The range test comes before the cast because
    // converting a negative or huge float to unsigned is undefined; NaN, values of 0 or less and
    // values from 4096 up all give 0 points, not the nearest bound.
    const unsigned int most = points > 0.0f && points < 4096.0f ? static_cast<unsigned int>(points) : 0u;
    chip.start_removal(base_of(chip), consts.remove_chip_bezier_durration, consts.chip_trail_frequency, most,
                       consts.blend_multiply);
}

bool BOARD_MODEL::choose_specials()
{
    return ::choose_specials(tiles_of(m_chips), m_specials);
}

int BOARD_MODEL::assign_pair_types(CHIP& a, CHIP& b)
{
    const int result = ::assign_pair_types(a, b, m_suits);
    // The faces change only when the rules report 0; with another result both chips keep the
    // sprites they had.
    if (result == 0)
        a.m_face = b.m_face = m_face_atlas;
    return result;
}

int BOARD_MODEL::deal(bool reshuffle)
{
    // Cleared up front, so a fresh deal that fails leaves 0 rather than the count of an earlier
    // deal. A reshuffle keeps the count.
    if (!reshuffle)
        m_solution_moves = 0;
    DEAL_SETTINGS settings;
    settings.m_suits = &m_suits;
    settings.m_tiles_distance = g_tiles_distance;
    settings.m_specials = m_specials;
    settings.m_screen_width = m_screen_width;
    settings.m_screen_height = m_screen_height;
    std::vector<TILE*> tiles = tiles_of(m_chips);
    const int result = deal_chips(tiles, reshuffle, settings, m_deal_plan);
    if (result < 0)
        return result;
    // The deal may hand back a shorter list when it drops a chip. The list is shrunk and rewritten
    // before that chip is deleted below, so m_chips does not keep a pointer to it.
    m_chips.resize(tiles.size());
    std::transform(tiles.begin(), tiles.end(), m_chips.begin(), chip_of);
    // The rules gave the dealt chips their faces' codes; they show them from the atlas.
    for (const DEAL_PAIR& pair : m_deal_plan.m_pairs) {
        // Kept pairs were not given new codes, so their sprites stay as they are.
        if (!pair.m_kept)
            chip_of(pair.m_first)->m_face = chip_of(pair.m_second)->m_face = m_face_atlas;
    }
    if (!reshuffle)
        m_solution_moves = m_deal_plan.m_special_pairs;
    delete chip_of(m_deal_plan.m_dropped);
    // Cleared so that the stored plan does not hold a pointer to the deleted chip.
    m_deal_plan.m_dropped = nullptr;
    return result;
}
