/*
 * Puts the harness's game into a chosen career state and turns pack and level numbers into clicks
 * at fixed screen positions. start_to_title has to succeed first, because the later steps work on
 * the manager and player it loads.
 */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "tests/game/shell_career/career_game.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/kit/font.h"

bool CAREER_GAME::start_to_title()
{
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (!data_home)
        return false;
    // ctest runs the tests of this program side by side: one folder each.
    m_data_home = std::string(data_home) + "/career-" + std::to_string(getpid());
    std::filesystem::remove_all(m_data_home);
    std::filesystem::create_directories(m_data_home);
    // Has to precede start(). A second call in this process reads this value back and nests its
    // folder inside the first.
    setenv("XDG_DATA_HOME", m_data_home.c_str(), 1);
    return start() && load() && manager().m_current_screen == SCREEN_TITLE && manager().m_player;
}

void CAREER_GAME::open_packs()
{
    MAHJONG_GAME_MANAGER& m = manager();
    m.m_requested_screen = SCREEN_PACKS;
    m.change_screen();
    settle();
}

void CAREER_GAME::click_pack(int pack)
{
    const int k = pack - 1;
    // Two packs per row: pack 4 has k = 3, giving x 837 and y 421.
    click(475 + 362 * (k % 2), 196 + 225 * (k / 2));
}

int CAREER_GAME::level_x(int n)
{
    // Position on a page of ten: level 15 becomes 5, and level 20 becomes 10, alone in the middle
    // of the fourth row.
    const int j = (n - 1) % 10 + 1;
    return 440 + 220 * (j == 10 ? 1 : (j - 1) % 3);
}

int CAREER_GAME::level_y(int n)
{
    const int j = (n - 1) % 10 + 1;
    return 170 + 150 * (j == 10 ? 3 : (j - 1) / 3);
}

void CAREER_GAME::click_level(int n)
{
    click(level_x(n), level_y(n));
}

int CAREER_GAME::page_arrow_x()
{
    return static_cast<int>(manager().m_levels_screen.m_levels_page_button->get_position().m_x);
}

void CAREER_GAME::set_career(float xp, int won_levels_of_pack1, int unlocked_packs)
{
    MAHJONG_PLAYER& p = player();
    p.m_xp = xp;
    for (int n = 1; n <= won_levels_of_pack1; ++n)
        p.m_level_stars[level_stars_index(1, n)] = 3 - (n - 1) % 3;
    for (int k = 1; k < unlocked_packs; ++k) {
        p.m_pack_unlocked[k] = 1;
        // Lifts a locked first level from -1 to 0 and keeps stars already won.
        p.m_level_stars[level_stars_index(k + 1, 1)] = std::max(0, p.m_level_stars[level_stars_index(k + 1, 1)]);
    }
    p.save(manager().m_player_file_path.c_str());
    rebuild();
}

void CAREER_GAME::rebuild()
{
    manager().rebuild_screens();
}
