// The level file: reading it into the board and writing the board back.
#include "game/board/mahjong_board.h"

#include "game/profile/taken_document.h"
#include "game/board/tile_geometry.h"

#include "engine/core/callback.h"
#include "engine/core/globals.h"
#include "engine/resources/file_utils.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

// Indexed by suit number both when loading and when saving, so the order must match the slots of
// m_suits and the words must match the level files.
const char* const SUIT_NAMES[SUIT_COUNT] = {"digits", "dots", "bamboo", "dragons", "winds", "flowers", "seasons"};

// A missing attribute has an empty value in pugixml, which strtol turns into 0, so absent numbers
// read as 0.
int read_int(const pugi::xml_attribute& attribute)
{
    return static_cast<int>(std::strtol(attribute.value(), nullptr, 10));
}

float read_float(const pugi::xml_attribute& attribute)
{
    return static_cast<float>(std::strtod(attribute.value(), nullptr));
}

// "M.SS": whole minutes and two digits of seconds after the point.
int minutes_and_seconds(float value)
{
    const int minutes = static_cast<int>(value);
    // 1.30 gives 1 minute and a fraction near 0.30, rounded to 30, so 90 seconds; truncating could
    // lose a second to float error. 1.5 means 1 minute 50, not 1 minute 30.
    const float fraction = value - static_cast<float>(minutes);
    return minutes * 60 + static_cast<int>(std::lround(fraction * 100.0f));
}

EXTRA_TASK read_task(const pugi::xml_node& node)
{
    EXTRA_TASK task;
    // A missing node or an unknown type leaves the default task.
    if (!node)
        return task;
    const float value = read_float(node.attribute("val"));
    const std::string type = node.attribute("type").value();
    if (type == "money") {
        task.m_type = TASK_MONEY;
        task.m_target = static_cast<int>(value);
    } else if (type == "moves") {
        task.m_type = TASK_MOVES;
        task.m_target = static_cast<int>(value);
    } else if (type == "time") {
        task.m_type = TASK_TIME;
        task.m_target = minutes_and_seconds(value);
    }
    return task;
}

void write_task(pugi::xml_node node, const EXTRA_TASK& task)
{
    char value[32];
    // The inverse of minutes_and_seconds: 65 seconds become 1.05. Without the padded zero they
    // would become 1.5 and load as 110.
    if (task.m_type == TASK_TIME)
        std::snprintf(value, sizeof value, "%d.%02d", task.m_target / 60, task.m_target % 60);
    else
        std::snprintf(value, sizeof value, "%d", task.m_target);
    node.append_attribute("val") = value;
    node.append_attribute("type") = task.m_type == TASK_TIME ? "time" : task.m_type == TASK_MOVES ? "moves" : "money";
}

void report(const std::string& message)
{
    KEL::g_engine_message = message;
    std::fprintf(stderr, "%s\n", message.c_str());
    KEL::call_slot(KEL::g_on_engine_message);
}

// The pack number that starts at the third character of the file's own name.
int pack_from_name(const std::string& name)
{
    const size_t slash = name.rfind('/');
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    // A name like "ab12.xml" gives 12; a name of two characters or fewer, or one without digits at
    // that place, gives 0.
    return base.size() > 2 ? static_cast<int>(std::strtol(base.c_str() + 2, nullptr, 10)) : 0;
}

std::string format_g(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

} // namespace

void MAHJONG_BOARD::load_level(const std::string& name)
{
    const TAKEN_DOCUMENT document(name.c_str());
    if (!document.get()) {
        report(name + ": no such level or not XML; the board is unchanged");
        return;
    }
    load_level_document(*document.get(), name);
}

void MAHJONG_BOARD::load_level_document(const pugi::xml_document& document, const std::string& name)
{
    m_pack = pack_from_name(name);
    m_tasks[0] = EXTRA_TASK();
    m_tasks[1] = EXTRA_TASK();
    m_top_layer = 0;
    m_edit_layer = 0;
    // Also empties the deal plan, whose pointers refer to the old chips.
    delete_chips();

    const float half_x = static_cast<float>(g_tile_size_x / 2);
    const float half_y = static_cast<float>(g_tile_size_y / 2);
    const pugi::xml_node tiles = document.child("tiles");
    int index = 0;
    for (const pugi::xml_node& tile : tiles.children()) {
        if (tile.type() != pugi::node_element)
            continue;
        // Counted before the checks, so the number in a message is the tile's place among the
        // elements, starting at 1, even after skipped ones.
        ++index;
        const float posx = read_float(tile.attribute("posx"));
        const float posy = read_float(tile.attribute("posy"));
        const int layer = read_int(tile.attribute("level"));
        // strtod accepts texts such as "nan" and "inf", and a NaN place would fail each comparison
        // in the sort and the free rule.
        if (layer < 0 || !std::isfinite(posx) || !std::isfinite(posy)) {
            report(name + ": tile " + std::to_string(index) + " has a layer below 0 or no position; left out");
            continue;
        }
        // The origin is turned into half-tile steps, added to the grid place and scaled back:
        // origin 100, half tile 20 and posx 3 give (5 + 3) * 20 = 160.
        const float x = (m_origin_x / half_x + posx) * half_x;
        const float y = (m_origin_y / half_y + posy) * half_y;
        // Flags count by presence alone: isbonus="false" would still make a bonus chip. The same
        // goes for isspecial and fixed.
        CHIP* chip = new CHIP(m_face_atlas, x, y, layer, !tile.attribute("isbonus").empty(),
                              !tile.attribute("isspecial").empty());
        // Taken straight from the file rather than computed back from pixels, so the free rule
        // compares the steps as they were written.
        chip->m_grid_x = posx;
        chip->m_grid_y = posy;
        chip->m_type = read_int(tile.attribute("type"));
        chip->m_fixed = !tile.attribute("fixed").empty();
        if (chip->m_type < CHIP_TYPE_UNSET || chip->m_type > CHIP_TYPE_EDITOR) {
            report(name + ": tile " + std::to_string(index) + " has the face code " + std::to_string(chip->m_type)
                   + "; dealt as an unfixed tile");
            chip->m_type = CHIP_TYPE_EDITOR;
            chip->m_fixed = false;
        }
        m_chips.push_back(chip);
        m_top_layer = std::max(m_top_layer, layer);
        m_edit_layer = std::max(m_edit_layer, layer);
    }
    sort_chips(1, true);
    update_free_flags();

    const pugi::xml_node suits = document.child("suits");
    // Without a suits element all suits are on; with one, only those whose attribute is present,
    // so an empty element turns all off.
    for (int suit = 0; suit < SUIT_COUNT; ++suit)
        m_suits[suit] = !suits || !suits.attribute(SUIT_NAMES[suit]).empty();
    // Without a tiles element the special count and the global pair distance keep their former
    // values.
    if (tiles) {
        m_specials = read_int(tiles.attribute("specsTotal"));
        g_tiles_distance = read_int(tiles.attribute("tilesDistance"));
    }
    m_tasks[0] = read_task(document.child("extratask1"));
    m_tasks[1] = read_task(document.child("extratask2"));
}

int MAHJONG_BOARD::save_level(const std::string& path) const
{
    pugi::xml_document document;
    pugi::xml_node tiles = document.append_child("tiles");
    tiles.append_attribute("targetmoves") = m_target_moves;
    tiles.append_attribute("specsTotal") = m_specials;
    // Kept, so that a level saved from the editor deals as it did when loaded.
    tiles.append_attribute("tilesDistance") = g_tiles_distance;
    pugi::xml_node suits = document.append_child("suits");
    for (int suit = 0; suit < SUIT_COUNT; ++suit) {
        // Suits that are off are left out instead of written as "false", because the loader looks
        // only at presence. The chip flags below follow the same rule.
        if (m_suits[suit])
            suits.append_attribute(SUIT_NAMES[suit]) = "true";
    }
    for (const CHIP* chip : m_chips) {
        pugi::xml_node tile = tiles.append_child("tile");
        tile.append_attribute("posx") = format_g(chip->m_grid_x).c_str();
        tile.append_attribute("posy") = format_g(chip->m_grid_y).c_str();
        tile.append_attribute("level") = chip->m_layer;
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
        // write_task would label an unset task "money", so it is skipped here.
        if (m_tasks[task].m_type != TASK_NONE)
            write_task(document.append_child(task_names[task]), m_tasks[task]);
    }
    std::ostringstream text;
    document.save(text, "\t", pugi::format_default | pugi::format_no_declaration);
    // The declaration is added by hand, hence format_no_declaration above. The whole text is built
    // in memory first and then handed over in one call.
    const std::string data = "<?xml version=\"1.0\"?>\n" + text.str();
    return KEL::save_file_safely(path.c_str(), data.data(), data.size()) ? 1 : -1;
}
