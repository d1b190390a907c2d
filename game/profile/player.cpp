/*
 * Keeps one player's profile in memory and moves it to and from an XML file that other profiles
 * share. Loading parses the whole file, picks one player element, copies it into the members and
 * then brings the values into range. Saving parses the file again, replaces just the elements with
 * this profile's name and writes the whole document back, so the other profiles, the pack list and
 * the rank table pass through unchanged. One field table drives both directions for the plain
 * attributes, while slots, bonuses, abilities, trophies, packs and levels are handled by hand and
 * must be kept in step in read_player and save.
 */
#include "game/profile/player.h"

#include "game/profile/player_file.h"

#include "engine/core/attribute_reader.h"
#include "engine/core/text_utils.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Both tables are indexed by id - 1, so bonus 2 and ability 3 start with impr 1. These are the
// same two that read_player puts into the first slots.
const int k_new_bonus_impr[4] = {0, 1, 0, 0};
const int k_new_ability_impr[4] = {0, 0, 1, 0};

using KEL::read_flag;
using KEL::read_float;
using KEL::read_int;
using KEL::read_int64;

// A missing attribute has an empty value in pugixml, so it reads as false, and so do "1" and
// "TRUE".
bool read_exact_true(pugi::xml_node node, const char* name)
{
    return std::strcmp(node.attribute(name).value(), "true") == 0;
}

// Shortest text that reads back as the same float.
std::string float_text(float value)
{
    // The shortest form of a float fits well within 32 characters, so the error code of to_chars
    // is not looked at.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void set_attribute(pugi::xml_node node, const char* name, int64_t value)
{
    // The cast selects one pugixml overload whatever type int64_t is on the platform. Plain int
    // values also arrive here, by widening.
    node.append_attribute(name) = static_cast<long long>(value);
}

void set_attribute(pugi::xml_node node, const char* name, const std::string& value)
{
    node.append_attribute(name) = value.c_str();
}

// Has a name of its own because a bool passed to set_attribute would widen to int64_t and be
// written as 1 or 0, which read_exact_true takes as false.
void set_bool(pugi::xml_node node, const char* name, bool value)
{
    node.append_attribute(name) = value ? "true" : "false";
}

// One attribute of the player element. The reader and the writer of
// player.xml both walk the one table, so they never disagree on a field,
// its form or its order.
struct PLAYER_FIELD {
    const char* m_name;
    // Each row sets exactly one of the member pointers. The null ones tell read_field and
    // write_field which kind of value the row holds, so a new kind needs a branch in both.
    int MAHJONG_PLAYER::*m_int = nullptr;
    int64_t MAHJONG_PLAYER::*m_int64 = nullptr;
    float MAHJONG_PLAYER::*m_float = nullptr;
    bool MAHJONG_PLAYER::*m_flag = nullptr;
    bool m_exact_true = false;   // a flag set only by the exact text "true"
    std::string MAHJONG_PLAYER::*m_text = nullptr;
    const char* m_text_default = "";   // a missing text attribute reads as this
};

// The five helpers fill in the name and a single pointer, so that a table row need not count its
// way past the unused members.
PLAYER_FIELD int_field(const char* name, int MAHJONG_PLAYER::*member)
{
    PLAYER_FIELD field{name};
    field.m_int = member;
    return field;
}

PLAYER_FIELD int64_field(const char* name, int64_t MAHJONG_PLAYER::*member)
{
    PLAYER_FIELD field{name};
    field.m_int64 = member;
    return field;
}

PLAYER_FIELD float_field(const char* name, float MAHJONG_PLAYER::*member)
{
    PLAYER_FIELD field{name};
    field.m_float = member;
    return field;
}

PLAYER_FIELD flag_field(const char* name, bool MAHJONG_PLAYER::*member, bool exact_true)
{
    PLAYER_FIELD field{name};
    field.m_flag = member;
    field.m_exact_true = exact_true;
    return field;
}

PLAYER_FIELD text_field(const char* name, std::string MAHJONG_PLAYER::*member, const char* missing)
{
    PLAYER_FIELD field{name};
    field.m_text = member;
    field.m_text_default = missing;
    return field;
}

// Row order is the order of attributes in a saved file; reading goes by name and does not depend
// on it. A new row is enough to have a member both loaded and saved. Changing a name makes the
// value in existing files read as missing. The player's own name is not here: read_player and save
// handle it.
const PLAYER_FIELD k_player_fields[] = {
    int64_field("totalscore", &MAHJONG_PLAYER::m_totalscore),
    text_field("tileset", &MAHJONG_PLAYER::m_tileset, "2"),
    int_field("count_change_title", &MAHJONG_PLAYER::m_count_change_title),
    int64_field("money", &MAHJONG_PLAYER::m_money),
    float_field("XP", &MAHJONG_PLAYER::m_xp),
    int_field("rank", &MAHJONG_PLAYER::m_rank),
    int_field("ability_slots", &MAHJONG_PLAYER::m_ability_slots),
    int_field("bonus_slots", &MAHJONG_PLAYER::m_bonus_slots),
    int_field("totaltilesremoved", &MAHJONG_PLAYER::m_totaltilesremoved),
    int_field("totalbonusused", &MAHJONG_PLAYER::m_totalbonusused),
    flag_field("custom_cursor", &MAHJONG_PLAYER::m_custom_cursor, true),
    flag_field("full_screen", &MAHJONG_PLAYER::m_full_screen, false),
    float_field("sound_volume", &MAHJONG_PLAYER::m_sound_volume),
    float_field("music_volume", &MAHJONG_PLAYER::m_music_volume),
    flag_field("seen_start_comics", &MAHJONG_PLAYER::m_seen_start_comics, true),
    flag_field("DoTilesShadowing", &MAHJONG_PLAYER::m_do_tiles_shadowing, true),
    flag_field("seen_end_comics", &MAHJONG_PLAYER::m_seen_end_comics, true),
    flag_field("tutorial_show", &MAHJONG_PLAYER::m_tutorial_show, true),
    int_field("lastlevel", &MAHJONG_PLAYER::m_lastlevel),
    int_field("lastpack", &MAHJONG_PLAYER::m_lastpack),
    int_field("sessionscount", &MAHJONG_PLAYER::m_sessionscount),
};

// Assigns the member even when the attribute is missing, so nothing from an earlier load survives.
// For text, missing and empty differ: without a tileset attribute the result is "2", but
// tileset="" stays empty.
void read_field(MAHJONG_PLAYER& player, const PLAYER_FIELD& field, pugi::xml_node node)
{
    if (field.m_int)
        player.*field.m_int = read_int(node, field.m_name);
    else if (field.m_int64)
        player.*field.m_int64 = read_int64(node, field.m_name);
    else if (field.m_float)
        player.*field.m_float = read_float(node, field.m_name);
    else if (field.m_flag)
        player.*field.m_flag = field.m_exact_true ? read_exact_true(node, field.m_name) : read_flag(node, field.m_name);
    else if (field.m_text)
        player.*field.m_text = node.attribute(field.m_name) ? node.attribute(field.m_name).value() : field.m_text_default;
}

// Flags are written as "true" or "false" whichever way they are read. An exact flag holding "yes"
// in the file therefore loads as false and becomes "false" at the next save.
void write_field(const MAHJONG_PLAYER& player, const PLAYER_FIELD& field, pugi::xml_node node)
{
    if (field.m_int)
        set_attribute(node, field.m_name, player.*field.m_int);
    else if (field.m_int64)
        set_attribute(node, field.m_name, player.*field.m_int64);
    else if (field.m_float)
        set_attribute(node, field.m_name, float_text(player.*field.m_float));
    else if (field.m_flag)
        set_bool(node, field.m_name, player.*field.m_flag);
    else if (field.m_text)
        set_attribute(node, field.m_name, player.*field.m_text);
}

// Picks the charge a bonus needs: the row is id - 1 and the column comes from impr. Bonus 1 with
// impr 3 needs 12; bonus 2 with impr 1 falls into the last column and needs 10.
int recover_time(int id, int impr, int current_recover)
{
    static const int table[4][4] = {
        // impr 2, 3, 4, other
        {13, 12, 10, 15},
        {8, 6, 4, 10},
        {3, 2, 1, 4},
        {6, 4, 2, 8},
    };
    // Ids may come from the file, so this check keeps them from indexing outside the table. The
    // caller's own value comes back for an unknown id.
    if (id < 1 || id > 4)
        return current_recover;
    // Maps impr 2, 3, 4 to columns 0, 1, 2 and everything else, including 0, 1 and negative
    // values, to column 3.
    int column = (impr >= 2 && impr <= 4) ? impr - 2 : 3;
    return table[id - 1][column];
}

template <typename RECORD>
const RECORD* find_by_id(const std::vector<RECORD>& records, int id)
{
    // The first match wins when ids repeat. The result points into the vector, so it is invalid
    // once the vector grows or is cleared.
    auto found = std::find_if(records.begin(), records.end(), [id](const RECORD& r) { return r.id == id; });
    return found != records.end() ? &*found : nullptr;
}

// The record a new profile has for this id.
PLAYER_BONUS new_bonus(int id)
{
    PLAYER_BONUS bonus;
    bonus.id = id;
    bonus.impr = (id >= 1 && id <= 4) ? k_new_bonus_impr[id - 1] : 0;
    // impr must be set before this. For bonus 2 it is 1, which gives a recover of 10; an id
    // outside 1 to 4 gets the fallback of 1, so recover is never zero.
    bonus.recover = recover_time(id, bonus.impr, 1);
    // A new bonus starts fully charged.
    bonus.current = bonus.recover;
    return bonus;
}

PLAYER_ABILITY new_ability(int id)
{
    PLAYER_ABILITY ability;
    ability.id = id;
    ability.impr = (id >= 1 && id <= 4) ? k_new_ability_impr[id - 1] : 0;
    return ability;
}

float finite_or(float value, float fallback)
{
    // Must come before a clamp: comparisons with NaN are false, so std::clamp would hand NaN back
    // unchanged.
    return std::isfinite(value) ? value : fallback;
}

void report_save_failure_once(const std::string& path)
{
    // One flag serves the whole run and all paths, so only the first failure is printed. Later
    // ones still show in the return value of save.
    static bool reported = false;
    if (!reported) {
        reported = true;
        std::fprintf(stderr, "The player file %s could not be saved; progress since the last save is kept in memory only.\n",
            path.c_str());
    }
}

} // namespace

MAHJONG_PLAYER::MAHJONG_PLAYER(const std::wstring& name, const std::string& file_path)
{
    // A given name is loaded directly; an empty one means the player the file records as last.
    if (!name.empty()) {
        load(file_path, name);
        return;
    }
    pugi::xml_document doc;
    read_player_document(file_path, doc);
    // Missing nodes and attributes in pugixml yield empty text, so a file that is missing, damaged
    // or without lastplayer gives an empty name here, and load then falls back to the first
    // player.
    std::wstring last = pugi::as_wide(doc.child("lastplayer").attribute("lpname").value());
    load(file_path, last);
}

void MAHJONG_PLAYER::reset_to_defaults(const std::wstring& name)
{
    // The file path and the pack ids are left alone: they belong to the file, not to the player,
    // and load has already set them when it calls this.
    m_name = name;
    m_totalscore = 0;
    m_money = 0;
    m_xp = 0.0f;
    m_rank = 0;
    m_totaltilesremoved = 0;
    m_totalbonusused = 0;
    m_ability_slots = 1;
    m_bonus_slots = 1;
    m_lastpack = 1;
    m_lastlevel = 1;
    m_sound_volume = 0.5f;
    m_music_volume = 0.5f;
    m_custom_cursor = true;
    m_full_screen = true;
    m_seen_start_comics = false;
    m_seen_end_comics = false;
    m_tutorial_show = true;
    m_do_tiles_shadowing = false;
    m_tileset = "2";
    m_count_change_title = 0;
    m_bonuses.clear();
    m_abilities.clear();
    for (int id = 1; id <= 4; ++id) {
        m_bonuses.push_back(new_bonus(id));
        m_abilities.push_back(new_ability(id));
    }
    std::fill(std::begin(m_bonus_slot), std::end(m_bonus_slot), 0);
    std::fill(std::begin(m_ability_slot), std::end(m_ability_slot), 0);
    std::fill(std::begin(m_pack_unlocked), std::end(m_pack_unlocked), 0);
    m_trophies.clear();
    // -1 means that the level has no stars entry, as opposed to an entry of 0. save leaves such
    // levels out of the file.
    std::fill(std::begin(m_level_stars), std::end(m_level_stars), -1);
    m_levels_info.clear();
    m_sessionscount = 0;
}

void MAHJONG_PLAYER::load(const std::string& file_path, const std::wstring& name)
{
    pugi::xml_document doc;
    // The state is not needed: anything but a good parse leaves the document empty, which leads to
    // the defaults below.
    read_player_document(file_path, doc);
    // Set even when there is no file yet, so that a later save without a path knows where to
    // create it.
    m_file_path = file_path;

    pugi::xml_node packs = doc.child("packs");
    m_packs_gc_id = packs.attribute("gc_id").value();
    for (pugi::xml_node pack : packs.children()) {
        const char* gc_id = pack.attribute("gc_id").value();
        // Packs without a gc_id get no entry in the map.
        if (*gc_id)
            m_pack_gc_ids[read_int(pack, "id")] = gc_id;
    }

    // pugixml holds text as UTF-8 here, so the wide name is converted once and compared as bytes.
    // The match is exact, including case.
    std::string utf8_name = pugi::as_utf8(name);
    pugi::xml_node player;
    for (pugi::xml_node candidate : doc.children("player")) {
        if (utf8_name == candidate.attribute("name").value()) {
            player = candidate;
            break;
        }
    }
    // An unknown name falls back to the first player in the file, so m_name can end up different
    // from the name asked for.
    if (!player)
        player = doc.child("player");
    if (!player) {
        // With no player at all the profile gets an empty name, not the requested one.
        reset_to_defaults(std::wstring());
        return;
    }
    read_player(player);
    // Must follow read_player, which copies numbers from the file without checking them.
    make_sane();
}

void MAHJONG_PLAYER::read_player(pugi::xml_node player)
{
    m_name = pugi::as_wide(player.attribute("name").value());
    // Covers the attributes of the player element itself; the rest of the function reads its child
    // elements.
    for (const PLAYER_FIELD& field : k_player_fields)
        read_field(*this, field, player);

    pugi::xml_node bonuses = player.child("bonuses");
    pugi::xml_node abilities = player.child("abilities");
    static const char* const slot_names[3] = {"slot1", "slot2", "slot3"};
    for (int i = 0; i < 3; ++i) {
        m_bonus_slot[i] = read_int(bonuses, slot_names[i]);
        m_ability_slot[i] = read_int(abilities, slot_names[i]);
    }
    m_bonuses.clear();
    for (pugi::xml_node child : bonuses.children()) {
        // Text nodes are children too, and without this check each would become a record.
        if (child.type() != pugi::node_element)
            continue;
        PLAYER_BONUS bonus;
        // Records are identified by id alone; the name attribute that write_bonus adds is not
        // read.
        bonus.id = read_int(child, "id");
        bonus.recover = read_int(child, "recover");
        bonus.set = read_int(child, "set");
        bonus.impr = read_int(child, "impr");
        // The present charge is not stored in the file, so each load starts with full bonuses.
        bonus.current = bonus.recover;
        m_bonuses.push_back(bonus);
    }
    m_abilities.clear();
    for (pugi::xml_node child : abilities.children()) {
        if (child.type() != pugi::node_element)
            continue;
        PLAYER_ABILITY ability;
        ability.id = read_int(child, "id");
        ability.impr = read_int(child, "impr");
        ability.set = read_int(child, "set");
        m_abilities.push_back(ability);
    }

    m_trophies.clear();
    pugi::xml_node trophies = player.child("trophies");
    // A trophy is held when its attribute exists, whatever its value. The list comes out in
    // ascending order without duplicates, and ids above 99 are not picked up.
    for (int n = 1; n <= 99; ++n)
        if (trophies.attribute(("id" + std::to_string(n)).c_str()))
            m_trophies.push_back(n);

    pugi::xml_node levels = player.child("levels");
    for (int pack = 1; pack <= PLAYER_PACKS; ++pack) {
        for (int level = 1; level <= PLAYER_LEVELS_PER_PACK; ++level) {
            // Pack and level are joined without a separator: pack 1, level 11 is "lvl111". This is
            // unambiguous only while packs have one digit, since a pack 11 with level 1 would give
            // the same key. save builds the key in the same way.
            std::string key = "lvl" + std::to_string(pack) + std::to_string(level);
            pugi::xml_attribute stars = levels.attribute(key.c_str());
            // The attribute is tested first so that a missing entry becomes -1 and is not mistaken
            // for 0 stars.
            m_level_stars[level_stars_index(pack, level)] = stars ? read_int(levels, key.c_str()) : -1;
        }
    }

    pugi::xml_node packs = player.child("packs");
    for (int k = 1; k <= PLAYER_PACKS; ++k)
        m_pack_unlocked[k - 1] = packs.attribute(("id" + std::to_string(k)).c_str()) ? 1 : 0;

    // Runs after the slots were read, so the first slots hold these two whatever the file says.
    m_bonus_slot[0] = BONUS_TOSSCHIPS;
    m_ability_slot[0] = ABILITY_FADEUNABLE;

    // read_levels_info clears the list as well, but it is not called when the element is missing,
    // and old records would then remain.
    m_levels_info.clear();
    if (pugi::xml_node info = player.child("levels_info"))
        read_levels_info(info);
}

// Values from the file index fixed tables and drive loops: bring them into range.
void MAHJONG_PLAYER::make_sane()
{
    // Adds a default record for each id from 1 to 4 that the file lacks. Duplicates and records
    // with other ids stay.
    for (int id = 1; id <= 4; ++id) {
        if (!find_by_id(m_bonuses, id))
            m_bonuses.push_back(new_bonus(id));
        if (!find_by_id(m_abilities, id))
            m_abilities.push_back(new_ability(id));
    }
    for (PLAYER_BONUS& bonus : m_bonuses) {
        // A recover that is zero or negative is worked out again from id and impr: bonus 3 with
        // impr 2 gets 3. An unknown id gets 1.
        if (bonus.recover <= 0)
            bonus.recover = std::max(1, recover_time(bonus.id, bonus.impr, 1));
        // Repeated after read_player because recover may just have changed and records may have
        // been added.
        bonus.current = bonus.recover;
    }
    // The limits follow the constants: packs 1 to 6 and levels 1 to 20, the range
    // level_stars_index expects.
    m_lastpack = std::clamp(m_lastpack, 1, PLAYER_PACKS);
    m_lastlevel = std::clamp(m_lastlevel, 1, PLAYER_LEVELS_PER_PACK);
    m_ability_slots = std::clamp(m_ability_slots, 0, 3);
    m_bonus_slots = std::clamp(m_bonus_slots, 0, 3);
    // The lower limit is -1 and not 0, so that the mark for a missing entry survives.
    for (int& stars : m_level_stars)
        stars = std::clamp(stars, -1, 3);
    m_xp = finite_or(m_xp, 0.0f);
    m_sound_volume = std::clamp(finite_or(m_sound_volume, 0.5f), 0.0f, 1.0f);
    m_music_volume = std::clamp(finite_or(m_music_volume, 0.5f), 0.0f, 1.0f);
    for (LEVEL_INFO& info : m_levels_info)
        info.MaxScore = std::max<int64_t>(info.MaxScore, 0);
}

void MAHJONG_PLAYER::read_levels_info(pugi::xml_node levels_info)
{
    m_levels_info.clear();
    for (pugi::xml_node node = levels_info.child("level_info"); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element)
            continue;
        LEVEL_INFO info;
        // Pack and level are not brought into range: the score methods only compare them and do
        // not use them as indexes.
        info.pack = read_int(node, "pack");
        info.level = read_int(node, "level");
        info.MaxScore = read_int64(node, "MaxScore");
        m_levels_info.push_back(info);
    }
}

void MAHJONG_PLAYER::write_levels_info(pugi::xml_node levels_info) const
{
    for (const LEVEL_INFO& info : m_levels_info) {
        pugi::xml_node node = levels_info.append_child("level_info");
        set_attribute(node, "pack", info.pack);
        set_attribute(node, "level", info.level);
        set_attribute(node, "MaxScore", info.MaxScore);
    }
}

PLAYER_BONUS* MAHJONG_PLAYER::find_bonus(int id)
{
    // The cast only removes the const that the shared search adds; m_bonuses itself is not const
    // in this overload. The pointer is good until the list grows or is cleared, as load and
    // reset_to_defaults do.
    return const_cast<PLAYER_BONUS*>(find_by_id(m_bonuses, id));
}

const PLAYER_BONUS* MAHJONG_PLAYER::find_bonus(int id) const
{
    return find_by_id(m_bonuses, id);
}

void MAHJONG_PLAYER::write_bonus(pugi::xml_node player, const char* name, int id) const
{
    // The player node must already have its bonuses child. pugixml ignores operations on a null
    // node, so without it the bonus would be dropped silently.
    pugi::xml_node node = player.child("bonuses").append_child("bonus");
    node.append_attribute("name") = name;
    set_attribute(node, "id", id);
    const PLAYER_BONUS* found = find_bonus(id);
    // A bonus the profile does not hold is written with the values of a new one, so the file still
    // gets a record for it. The present charge is not written.
    const PLAYER_BONUS source = found ? *found : new_bonus(id);
    set_attribute(node, "recover", source.recover);
    set_attribute(node, "impr", source.impr);
    set_attribute(node, "set", source.set);
}

void MAHJONG_PLAYER::write_ability(pugi::xml_node player, const char* name, int id) const
{
    // Needs the abilities child in place first, just as write_bonus needs bonuses.
    pugi::xml_node node = player.child("abilities").append_child("ability");
    node.append_attribute("name") = name;
    set_attribute(node, "id", id);
    const PLAYER_ABILITY* found = find_by_id(m_abilities, id);
    const PLAYER_ABILITY source = found ? *found : new_ability(id);
    set_attribute(node, "impr", source.impr);
    set_attribute(node, "set", source.set);
}

int MAHJONG_PLAYER::save(const char* file_path)
{
    std::string path = file_path ? file_path : m_file_path;
    // A given path is adopted only when the profile has none, so saving a copy elsewhere does not
    // redirect later saves.
    if (file_path && m_file_path.empty())
        m_file_path = file_path;

    pugi::xml_document doc;
    // The file is read afresh and not remembered from load, so changes made to it since then by
    // other profiles are kept.
    PLAYER_FILE_STATE state = read_player_document(path, doc);
    if (state != PLAYER_FILE_OK) {
        // Never write over a file that did not parse: keep it and start the
        // game data (packs, ranks, last player) again from the defaults.
        if (state == PLAYER_FILE_DAMAGED)
            keep_damaged_player_file(path);
        // If the defaults cannot be loaded either, the document is empty and the file will hold
        // just this player.
        load_default_player_document(doc);
    }

    std::string utf8_name = pugi::as_utf8(m_name);
    // Every record of the name goes: with one left behind (a file edited by
    // hand), the next start would read that stale one.
    for (pugi::xml_node candidate = doc.child("player"); candidate;) {
        // Taken before the removal, which destroys the candidate and its links.
        const pugi::xml_node next = candidate.next_sibling("player");
        if (utf8_name == candidate.attribute("name").value())
            doc.remove_child(candidate);
        candidate = next;
    }
    // Makes this profile the one that the constructor picks for an empty name. A file without the
    // attribute is left without it.
    pugi::xml_attribute last = doc.child("lastplayer").attribute("lpname");
    if (last)
        last = utf8_name.c_str();

    // The element goes to the end, so a saved profile moves behind the others, which matters for
    // load's fallback to the first player.
    pugi::xml_node player = doc.append_child("player");
    player.append_attribute("name") = utf8_name.c_str();
    for (const PLAYER_FIELD& field : k_player_fields)
        write_field(*this, field, player);

    static const char* const slot_names[3] = {"slot1", "slot2", "slot3"};
    pugi::xml_node bonuses = player.append_child("bonuses");
    for (int i = 0; i < 3; ++i)
        set_attribute(bonuses, slot_names[i], m_bonus_slot[i]);
    // Exactly these four ids are written. Records with other ids are dropped, and of duplicates
    // the first is kept.
    write_bonus(player, "allclickable", BONUS_ALLCLICKABLE);
    write_bonus(player, "tosschips", BONUS_TOSSCHIPS);
    write_bonus(player, "deleteany", BONUS_DELETEANY);
    write_bonus(player, "showspec", BONUS_SHOWSPEC);

    pugi::xml_node abilities = player.append_child("abilities");
    for (int i = 0; i < 3; ++i)
        set_attribute(abilities, slot_names[i], m_ability_slot[i]);
    write_ability(player, "startmult", ABILITY_STARTMULT);
    write_ability(player, "xpmult", ABILITY_XPMULT);
    write_ability(player, "fadeunable", ABILITY_FADEUNABLE);
    write_ability(player, "tip", ABILITY_TIP);

    pugi::xml_node trophies = player.append_child("trophies");
    // The empty value is enough, because read_player tests only whether the attribute exists.
    // Unlocked packs below work the same way.
    for (int id : m_trophies)
        trophies.append_attribute(("id" + std::to_string(id)).c_str()) = "";
    pugi::xml_node packs = player.append_child("packs");
    for (int k = 1; k <= PLAYER_PACKS; ++k)
        if (m_pack_unlocked[k - 1])
            packs.append_attribute(("id" + std::to_string(k)).c_str()) = "";
    pugi::xml_node levels = player.append_child("levels");
    for (int pack = 1; pack <= PLAYER_PACKS; ++pack) {
        for (int level = 1; level <= PLAYER_LEVELS_PER_PACK; ++level) {
            int stars = m_level_stars[level_stars_index(pack, level)];
            // Leaving the attribute out is what makes the level read as -1 again.
            if (stars != -1)
                set_attribute(levels, ("lvl" + std::to_string(pack) + std::to_string(level)).c_str(), stars);
        }
    }
    write_levels_info(player.append_child("levels_info"));

    if (write_player_document(path, doc) != 1) {
        report_save_failure_once(path);
        return -1;
    }
    return 1;
}

int64_t MAHJONG_PLAYER::get_max_score(int pack, int level) const
{
    for (const LEVEL_INFO& info : m_levels_info)
        if (info.pack == pack && info.level == level)
            return info.MaxScore;
    // A level without a record gives the same answer as one with a recorded score of 0.
    return 0;
}

void MAHJONG_PLAYER::record_max_score(int pack, int level, int64_t score)
{
    for (LEVEL_INFO& info : m_levels_info) {
        if (info.pack == pack && info.level == level) {
            // Keeps the higher score: with 500 stored, 300 changes nothing and 700 replaces it. A
            // pair not yet in the list is appended below with its score as given.
            if (score > info.MaxScore)
                info.MaxScore = score;
            return;
        }
    }
    m_levels_info.push_back(LEVEL_INFO{pack, level, score});
}

void MAHJONG_PLAYER::update_bonus_recover_times()
{
    // Applies the table again after impr has changed: bonus 4 going from impr 1 to 2 drops from 8
    // to 6. Unknown ids keep their recover, and the present charge is not touched.
    for (PLAYER_BONUS& bonus : m_bonuses)
        bonus.recover = recover_time(bonus.id, bonus.impr, bonus.recover);
}

void MAHJONG_PLAYER::recharge_bonuses()
{
    // Bonuses whose set is 0 keep the charge they have.
    for (PLAYER_BONUS& bonus : m_bonuses)
        if (bonus.set)
            bonus.current = bonus.recover;
}

void MAHJONG_PLAYER::report_packs() const
{
    // No achievement service exists; the ids are only kept.
}

ACHIEVEMENT_REPORTER& get_achievement_reporter()
{
    // Created at the first call and shared by all callers from then on.
    static ACHIEVEMENT_REPORTER reporter;
    return reporter;
}
