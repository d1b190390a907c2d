#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

enum BONUS_ID {
    BONUS_ALLCLICKABLE = 1,
    BONUS_TOSSCHIPS = 2,
    BONUS_DELETEANY = 3,
    BONUS_SHOWSPEC = 4,
};

enum ABILITY_ID {
    ABILITY_STARTMULT = 1,
    ABILITY_XPMULT = 2,
    ABILITY_FADEUNABLE = 3,
    ABILITY_TIP = 4,
};

struct PLAYER_BONUS {
    int id = 0;
    int recover = 0; // charge the bonus needs
    int current = 0; // its present charge
    int impr = 0;
    int set = 0; // non-zero: recharged by recharge_bonuses
};

struct PLAYER_ABILITY {
    int id = 0;
    int impr = 0;
    int set = 0;
};

struct LEVEL_INFO {
    int pack = 0;
    int level = 0;
    int64_t MaxScore = 0;
};

constexpr int PLAYER_PACKS = 6;
constexpr int PLAYER_LEVELS_PER_PACK = 20;
constexpr int PLAYER_LEVELS = PLAYER_PACKS * PLAYER_LEVELS_PER_PACK;

// One player's profile. All profiles share one file with no single root;
// the file also carries the pack list and rank table, which are never written.
class MAHJONG_PLAYER {
public:
    MAHJONG_PLAYER(const std::wstring& name, const std::string& file_path);

    void load(const std::string& file_path, const std::wstring& name);
    void reset_to_defaults(const std::wstring& name);
    // Writes this profile into the file (null: its own path). Returns 1, or -1 when
    // the file could not be written; the file on disk is then unchanged.
    int save(const char* file_path = nullptr);

    void write_bonus(pugi::xml_node player, const char* name, int id) const;
    void write_ability(pugi::xml_node player, const char* name, int id) const;
    void read_levels_info(pugi::xml_node levels_info);
    void write_levels_info(pugi::xml_node levels_info) const;

    int64_t get_max_score(int pack, int level) const;
    void record_max_score(int pack, int level, int64_t score);
    // The profile's record of a bonus, or null when it holds none of that id.
    PLAYER_BONUS* find_bonus(int id);
    const PLAYER_BONUS* find_bonus(int id) const;
    void update_bonus_recover_times();
    void recharge_bonuses();
    void report_packs() const;

    std::wstring m_name;
    std::string m_file_path;
    int64_t m_totalscore = 0;
    int64_t m_money = 0;
    float m_xp = 0.0f;
    int m_rank = 0;
    int m_totaltilesremoved = 0;
    int m_totalbonusused = 0;
    int m_ability_slots = 1;
    int m_bonus_slots = 1;
    int m_lastpack = 1;
    int m_lastlevel = 1;
    float m_sound_volume = 0.5f;
    float m_music_volume = 0.5f;
    bool m_custom_cursor = true;
    bool m_full_screen = true;
    bool m_seen_start_comics = false;
    bool m_seen_end_comics = false;
    bool m_tutorial_show = true;
    bool m_do_tiles_shadowing = false;
    std::string m_tileset = "2";
    int m_count_change_title = 0;
    std::vector<PLAYER_BONUS> m_bonuses;
    std::vector<PLAYER_ABILITY> m_abilities;
    int m_bonus_slot[3] = {0, 0, 0};
    int m_ability_slot[3] = {0, 0, 0};
    int m_pack_unlocked[PLAYER_PACKS] = {};
    std::vector<int> m_trophies;
    int m_level_stars[PLAYER_LEVELS] = {};
    std::vector<LEVEL_INFO> m_levels_info;
    std::map<int, std::string> m_pack_gc_ids;
    std::string m_packs_gc_id;
    int m_sessionscount = 0;

private:
    void read_player(pugi::xml_node player);
    void make_sane();
};

// Stars index of level (pack, level), both 1-based.
inline int level_stars_index(int pack, int level)
{
    return PLAYER_LEVELS_PER_PACK * (pack - 1) + (level - 1);
}

// Achievement service record: nothing in this game reads it.
struct ACHIEVEMENT_REPORTER {
    bool m_enabled = true;
    bool m_packs_reported = false;
    void* m_handle = nullptr;
};
ACHIEVEMENT_REPORTER& get_achievement_reporter();
