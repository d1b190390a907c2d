// The options panel, the credits and the four help pages as the player sees
// them, drawn through real OpenGL and kept as PNG files beside this test;
// and the credits drawn for many frames without the memory growing.
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "engine/kit/sprite.h"
#include "engine/resources/resource.h"
#include "engine/resources/resource_manager.h"
#include "game/profile/player.h"
#include "game/shell/game_manager.h"
#include "tests/game/shell_options/options_fixture.h"

using namespace KEL;

namespace {

// Share of the pixels of a box that differ from the colour at its corner.
double busy(const std::vector<unsigned char>& rgba, int x0, int y0, int w, int h)
{
    const unsigned char* corner = &rgba[(size_t(y0) * 1024 + x0) * 4];
    int differ = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const unsigned char* p = &rgba[(size_t(y) * 1024 + x) * 4];
            differ += std::abs(p[0] - corner[0]) + std::abs(p[1] - corner[1]) + std::abs(p[2] - corner[2]) > 30;
        }
    return double(differ) / (double(w) * h);
}

long resident_kb()
{
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class PANELS_LOOK : public OPTIONS_SHELL {
protected:
    void SetUp() override
    {
        OPTIONS_SHELL::SetUp();
        MAHJONG_PLAYER& player = *m_manager->m_player;
        player.reset_to_defaults(L"Ann");
        player.m_full_screen = false;
        m_manager->apply_options();
    }
};

TEST_F(PANELS_LOOK, OptionsAndCredits)
{
    m_manager->open_options();
    settle();
    move_to(717.0f, 461.0f); // hovering the chooser's right arrow
    step();
    keep_screenshot("options_panel.png");
    const std::vector<unsigned char> options = draw_frame();
    // Labels beside the sliders and check boxes, and the slider bars.
    EXPECT_GT(busy(options, 272, 196, 120, 20), 0.05) << "sound label";
    EXPECT_GT(busy(options, 500, 200, 240, 16), 0.3) << "sound slider";
    EXPECT_GT(busy(options, 272, 376, 120, 20), 0.05) << "cursor label";

    click(372.0f, 581.0f);
    settle();
    ASSERT_TRUE(m_manager->m_options.m_credits_open);
    keep_screenshot("credits.png");
    const std::vector<unsigned char> credits = draw_frame();
    EXPECT_GT(busy(credits, 412, 70, 200, 26), 0.05) << "credits header";
    EXPECT_GT(busy(credits, 330, 650, 360, 24), 0.03) << "legal line";

    click(780.0f, 690.0f);
    settle();
    EXPECT_FALSE(m_manager->m_options.m_credits_open);
    EXPECT_TRUE(m_manager->m_options_open);
}

TEST_F(PANELS_LOOK, FourHelpPages)
{
    m_manager->open_help();
    settle();
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        ASSERT_EQ(m_manager->m_help.m_page, page);
        keep_screenshot("help_page" + std::to_string(page) + ".png");
        const std::vector<unsigned char> frame = draw_frame();
        EXPECT_GT(busy(frame, 420, 132, 180, 24), 0.05) << "page header";
        EXPECT_GT(busy(frame, 240, 220, 540, 320), 0.1) << "pictures and lines";
        click(612.0f, 666.0f);
    }
}

// Drawn on the recording device: every draw call of the real code, without a
// software rasteriser filling pixels or pooling memory of its own.
class CREDITS_MEMORY : public OPTIONS_SHELL {
protected:
    CREDITS_MEMORY() { m_recording = true; }
};

TEST_F(CREDITS_MEMORY, TenThousandFramesOfTheCreditsKeepTheirMemory)
{
    m_manager->open_options();
    settle();
    click(372.0f, 581.0f);
    settle();
    ASSERT_TRUE(m_manager->m_options.m_credits_open);
    for (int frame = 0; frame < 100; ++frame)
        render_frame();
    const KC_RESOURCE* legal = g_resource_manager->find("legalinfo.xml");
    ASSERT_NE(legal, nullptr);
    const int references = legal->m_ref_count;
    const long before = resident_kb();
    for (int frame = 0; frame < 10000; ++frame) {
        step();
        render_frame();
    }
#ifndef __SANITIZE_ADDRESS__
    // The address sanitizer keeps freed blocks in quarantine, so only the
    // plain build can weigh the resident memory.
    EXPECT_LT(resident_kb() - before, 1024L);
#endif
    EXPECT_EQ(legal->m_ref_count, references) << "the legal line's document is taken once";
}

} // namespace
