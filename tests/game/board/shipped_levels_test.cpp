// Every shipped level deals a board that can be cleared, for many random
// states and with the layout origin moved.
#include "board_fixture.h"

#include "engine/core/globals.h"
#include "engine/resources/repository_password.h"
#include "engine/resources/resource_manager.h"
#include "game/rules/pair_faces.h"

#include <filesystem>

namespace {

constexpr int STATES = 200;

// Screen sizes that put the layout origin where the game does and a few
// tiles away from it.
struct SCREEN {
    int m_width;
    int m_height;
};
const SCREEN MOVED_SCREENS[3] = {{1024 + 3 * 48, 768}, {1024 - 2 * 48, 768 + 2 * 62}, {1024 + 96, 768 - 62}};

class SHIPPED_LEVELS : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        const std::string root = KEL_TEST_RESOURCES;
        if (!std::filesystem::exists(root + "/XML/levels"))
            GTEST_SKIP() << "no generated levels in " << root;
        m_manager = std::make_unique<KEL::KC_RESOURCE_MANAGER>(root);
        ASSERT_EQ(m_manager->register_repository("XML/config", KEL::KC_REPOSITORY_PASSWORD), 1);
        ASSERT_EQ(m_manager->register_repository("XML/levels", KEL::KC_REPOSITORY_PASSWORD), 1);
        pugi::xml_document* tiles = m_manager->get_xml_document("tiles.xml");
        ASSERT_NE(tiles, nullptr);
        MAHJONG_BOARD geometry(1024, 768);
        ASSERT_EQ(geometry.load_tile_geometry(*tiles, "1"), 1);
        m_manager->release_xml_document(tiles);
        KEL::g_random_state = &m_state;
    }
    void TearDown() override { KEL::g_random_state = nullptr; }

    // The shipped geometry is read over it and goes with the fixture.
    const STANDARD_GEOMETRY m_geometry;
    std::unique_ptr<KEL::KC_RESOURCE_MANAGER> m_manager;
    uint32_t m_state = 0;
};

// The board as the level file laid it out, to deal again and again without
// reading the file each time.
class LOADED_LEVEL {
public:
    explicit LOADED_LEVEL(MAHJONG_BOARD& board) : m_board(board), m_order(board.m_chips)
    {
        for (const CHIP* chip : m_order) {
            m_types.push_back(chip->m_type);
            m_specials.push_back(chip->m_is_special);
        }
    }
    void restore()
    {
        m_board.m_chips = m_order;
        for (size_t i = 0; i < m_order.size(); ++i) {
            m_order[i]->m_type = m_types[i];
            m_order[i]->m_is_special = m_specials[i];
        }
    }

private:
    MAHJONG_BOARD& m_board;
    std::vector<CHIP*> m_order;
    std::vector<int> m_types;
    std::vector<bool> m_specials;
};

TEST_P(SHIPPED_LEVELS, DealsClearableBoards)
{
    const int pack = GetParam();
    for (int level = 1; level <= 20; ++level) {
        const std::string name = "pk" + std::to_string(pack) + "lv" + std::to_string(level) + ".xml";
        pugi::xml_document* document = m_manager->get_xml_document(name.c_str());
        ASSERT_NE(document, nullptr) << name;
        for (int screen = 0; screen < 4; ++screen) {
            const SCREEN size = screen == 0 ? SCREEN{1024, 768} : MOVED_SCREENS[screen - 1];
            MAHJONG_BOARD board(size.m_width, size.m_height);
            board.load_level_document(*document, name);
            const size_t chips = board.m_chips.size();
            ASSERT_GE(chips, 2u) << name;
            LOADED_LEVEL loaded(board);
            // 200 states at the game's origin, 200 more spread over the moved ones.
            const int first = screen == 0 ? 0 : STATES + (screen - 1) * STATES / 3;
            const int last = screen == 0 ? STATES : STATES + screen * STATES / 3;
            for (int run = first; run < last; ++run) {
                loaded.restore();
                m_state = static_cast<uint32_t>(run) * 2654435761u;
                ASSERT_EQ(board.deal(false), 1) << name << ", state " << run << ", screen " << screen;
                ASSERT_TRUE(replays_cleanly(board)) << name << ", state " << run << ", screen " << screen;
                ASSERT_EQ(board.m_chips.size(), chips) << name << " drops a tile";
                ASSERT_GT(board.m_solution_moves, 0) << name;
            }
        }
        m_manager->release_xml_document(document);
    }
}

INSTANTIATE_TEST_SUITE_P(Packs, SHIPPED_LEVELS, ::testing::Range(1, 7));

} // namespace
