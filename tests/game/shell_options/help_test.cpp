// The help panel driven through the input state: its slide, its four pages
// forward and back, and closing by OK, Enter and Esc.
#include <string>

#include "engine/kit/button.h"
#include "engine/kit/sprite.h"
#include "engine/resources/localization.h"
#include "game/board/chip.h"
#include "game/rules/tile_geometry.h"
#include "game/shell/game_manager.h"
#include "game/shell/text_format.h"
#include "tests/game/shell_options/options_fixture.h"

using namespace KEL;

namespace {

// Arrows and OK of the 700 x 700 panel at rest on a 1024 x 768 picture.
constexpr float NEXT_X = 612.0f, PREV_X = 412.0f, ARROWS_Y = 666.0f;
constexpr float OK_X = 772.0f, OK_Y = 684.0f;

class HELP_PANEL : public OPTIONS_SHELL {
protected:
    void open()
    {
        m_manager->open_help();
        settle();
        ASSERT_TRUE(m_manager->m_help_open);
        ASSERT_EQ(help().m_panel->get_position().m_y, 384.0f);
    }
    HELP_STATE& help() { return m_manager->m_help; }
    std::wstring text(const char* key) { return widen(m_manager->m_strings->get_text(key)); }
};

TEST_F(HELP_PANEL, BuiltAboveTheScreenWithTheTilesMetricsAndThePageOneTiles)
{
    EXPECT_FALSE(m_manager->m_help_open);
    EXPECT_EQ(help().m_panel->get_position().m_y, -291.0f);
    EXPECT_EQ(help().m_page, 1);
    EXPECT_EQ(g_tile_size_x, 48);
    EXPECT_EQ(g_tile_size_y, 62);
    EXPECT_EQ(g_layer_offset_x, 5);
    EXPECT_EQ(help().m_pictures.size(), size_t(HELP_STATE::PICTURE_COUNT));
    EXPECT_EQ(help().m_pictures[HELP_STATE::NORMAL_BASE]->quad_width(), 58.0f);
    EXPECT_EQ(help().m_pictures[HELP_STATE::NORMAL_BASE]->quad_height(), 72.0f);
    ASSERT_EQ(help().m_chips.size(), 12u);
    const int types[12] = {4, 14, 14, 4, 41, 40, 39, 38, 37, 36, 35, 34};
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(help().m_chips[i]->m_type, types[i]) << i;
    open();
    EXPECT_EQ(help().m_chips[0]->m_x, 306.0f);
    EXPECT_EQ(help().m_chips[0]->m_y, 251.0f);
    EXPECT_EQ(help().m_chips[11]->m_x, 306.0f + 3 * 48.0f);
    EXPECT_EQ(help().m_chips[11]->m_y, 251.0f + 2 * 124.0f);
    EXPECT_EQ(help().m_next_button->get_position().m_x, NEXT_X);
    EXPECT_EQ(help().m_next_button->get_position().m_y, ARROWS_Y);
}

TEST_F(HELP_PANEL, PagesTurnForwardAndBackWithTheirOwnHeadersAndLines)
{
    open();
    struct PAGE {
        const char* header;
        size_t lines;
        const char* first_line;
    };
    const PAGE pages[4] = {
        {"help_txt_part01_page01_header", 3, "help_txt_part01_page01_text01"},
        {"help_txt_part01_page01_header", 3, "help_txt_part01_page02_text01"},
        {"help_txt_part01_page03_header", 4, "help_txt_part01_page03_text01"},
        {"help_txt_part01_page04_header", 2, "help_txt_part01_page04_text01"},
    };
    auto expect_page = [&](int page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(help().m_page, page);
        EXPECT_EQ(help().m_header, text(pages[page - 1].header));
        ASSERT_EQ(help().m_texts.size(), pages[page - 1].lines);
        EXPECT_EQ(help().m_texts[0], text(pages[page - 1].first_line));
    };
    expect_page(1);
    click(PREV_X, ARROWS_Y); // not there on page 1
    expect_page(1);
    for (int page = 2; page <= 4; ++page) {
        click(NEXT_X, ARROWS_Y);
        expect_page(page);
    }
    click(NEXT_X, ARROWS_Y); // not there on page 4
    expect_page(4);
    for (int page = 3; page >= 1; --page) {
        click(PREV_X, ARROWS_Y);
        expect_page(page);
    }
}

TEST_F(HELP_PANEL, ClosesByOkEnterOrEscAndOpensAgainOnTheLastPage)
{
    struct CLOSE {
        const char* how;
        int key; // 0: the OK button
    };
    const CLOSE closes[] = {{"OK", 0}, {"Enter", KC_KEY_ENTER}, {"Esc", KC_KEY_ESCAPE}};
    int page = 1;
    for (const CLOSE& c : closes) {
        SCOPED_TRACE(c.how);
        open();
        EXPECT_EQ(help().m_page, page);
        click(NEXT_X, ARROWS_Y);
        ++page;
        if (c.key)
            release_key(c.key);
        else
            click(OK_X, OK_Y);
        EXPECT_TRUE(m_manager->m_help_open) << "open through the slide";
        // Keys and arrows do nothing while the panel slides.
        click(PREV_X, help().m_prev_button->get_position().m_y);
        EXPECT_EQ(help().m_page, page);
        settle();
        EXPECT_FALSE(m_manager->m_help_open);
        EXPECT_EQ(help().m_panel->get_position().m_y, -300.0f);
        release_key(KC_KEY_ESCAPE);
        settle();
        EXPECT_FALSE(m_manager->m_help_open);
        EXPECT_EQ(help().m_panel->get_position().m_y, -300.0f) << "a closed panel starts no slide";
    }
}

TEST_F(HELP_PANEL, CloseAndPageTurnInOneUpdateOnlyClose)
{
    open();
    move_to(NEXT_X, ARROWS_Y);
    step();
    m_input->on_key_down(KC_MOUSE_LEFT);
    step();
    m_input->on_key_up(KC_MOUSE_LEFT);
    m_input->on_key_down(KC_KEY_ENTER);
    m_input->on_key_up(KC_KEY_ENTER);
    step();
    EXPECT_EQ(help().m_page, 1);
    EXPECT_TRUE(m_manager->m_menu_tween.m_active);
}

} // namespace
