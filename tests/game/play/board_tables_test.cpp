/*
 * Checks the numbers read from the balance and effects files, and two effects driven by time, the
 * points popup and the x-ray view. The readers are tried on the shipped files and on short damaged
 * XML, where bad or absent values must turn into defined numbers. The effects are stepped with
 * fixed times, so no clock is involved.
 */
#include "game/play/board_balance.h"
#include "game/play/board_fx.h"
#include "game/play/board_xray.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

// The parse result is dropped, so a mistake in the text shows up only as missing values.
pugi::xml_document parse(const char* text)
{
    pugi::xml_document document;
    document.load_string(text);
    return document;
}

TEST(BoardBalance, ShippedTableOfAPack)
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(KEL_TEST_RESOURCES "/XML/config/balance.xml"));
    BOARD_BALANCE balance;
    balance.read(&document, 1);
    EXPECT_EQ(balance.m_multi_pair, 10);
    EXPECT_EQ(balance.m_multi_incr_ap, 30);
    EXPECT_EQ(balance.m_multi_time_decr, 5);
    EXPECT_EQ(balance.m_score_pair, 60);
    EXPECT_EQ(balance.m_score_end_level, 30);
}

TEST(BoardBalance, FirstChildWithThePackIdWhateverItsNameAndIntegersOnly)
{
    const pugi::xml_document document = parse(
        "<multiplier multi_pair='2.5' multi_incr_ap='x' multi_time_decr='99999999999'/>"
        "<packs><other id='3' score_pair='7'/><pack id='3' score_pair='9'/><pack id='4' score_pair='1'/></packs>");
    BOARD_BALANCE balance;
    // Set beforehand to prove that a value missing from the XML is reset to 0 and not left as it
    // was.
    balance.m_score_one = 5;
    balance.read(&document, 3);
    // The text 2.5 is cut to 2 and then multiplied by ten. Text that is no number gives 0, and a
    // number too large stops at the greatest int.
    EXPECT_EQ(balance.m_multi_pair, 20);
    EXPECT_EQ(balance.m_multi_incr_ap, 0);
    EXPECT_EQ(balance.m_multi_time_decr, 2147483647);
    EXPECT_EQ(balance.m_score_pair, 7);
    EXPECT_EQ(balance.m_score_one, 0);

    balance.read(&document, 6);
    EXPECT_EQ(balance.m_score_pair, 0);
    balance.read(nullptr, 1);
    EXPECT_EQ(balance.m_multi_pair, 0);
}

TEST(BoardFx, ShippedTimingsAndMissingValues)
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(KEL_TEST_RESOURCES "/XML/config/fx_params.xml"));
    BOARD_FX fx;
    fx.read(&document);
    EXPECT_EQ(fx.m_flight.m_duration, 0.7f);
    EXPECT_EQ(fx.m_highlight_duration, 0.15f);
    EXPECT_EQ(fx.m_alpha_additive, 90);
    EXPECT_EQ(fx.m_hud.m_flash_count, 3);

    const pugi::xml_document damaged = parse("<effects><pts_height val='1e40'/><remove_chip_bezier_end val_x='nan'/></effects>");
    // The same object is read again, so the duration of 0.7 from the shipped file must fall back
    // to 0.
    fx.read(&damaged);
    EXPECT_EQ(fx.m_pts_height, 0);
    EXPECT_EQ(fx.m_flight.m_end_x, 0.0f);
    EXPECT_EQ(fx.m_flight.m_duration, 0.0f);
}

TEST(PointsPopup, FadesInHoldsAndFadesOutWhileRising)
{
    struct CASE {
        float time;
        uint32_t alpha;
        float rise;
    };
    // fade 0.25 s, hold 0.5 s, rise 60 px over 1 s; colour alpha 0xCC
    const CASE cases[] = {{0.0f, 0, 0.0f}, {0.125f, 127, 7.5f}, {0.5f, 0xCC, 30.0f}, {0.875f, 127, 52.5f}, {1.5f, 0, 90.0f}};
    for (const CASE& c : cases) {
        // Fading runs on a scale of 255 and holding uses the colour's own alpha: at 0.125 s, half
        // of the fade, alpha is 127 and the rise is 60 x 0.125 = 7.5. The rise goes on after the
        // popup has faded, reaching 90 at 1.5 s.
        const POINTS_POPUP_LOOK look = points_popup_look(c.time, 0.25f, 0.5f, 60, 0xCC123456u);
        EXPECT_EQ(look.m_color >> 24, c.alpha) << c.time;
        EXPECT_EQ(look.m_color & 0xFFFFFFu, 0x123456u);
        EXPECT_FLOAT_EQ(look.m_rise, c.rise);
    }
}

TEST(BoardXray, HidesFromTheTopWaitsAndShowsFromTheBottom)
{
    BOARD_FX fx;
    fx.m_xray_hide_speed = 0.1f;
    fx.m_xray_show_speed = 0.1f;
    BOARD_XRAY xray;
    xray.start(2);
    EXPECT_EQ(xray.m_layer, 2);
    for (int frame = 0; frame < 200 && !xray.is_waiting(); ++frame)
        xray.update(0.05f, fx);
    ASSERT_TRUE(xray.is_waiting());
    EXPECT_EQ(xray.m_layer, -1);
    xray.update(0.05f, fx);
    EXPECT_TRUE(xray.is_waiting()); // waits for the click
    xray.resume();
    xray.update(0.05f, fx);
    EXPECT_EQ(xray.m_layer, -1);
    for (int frame = 0; frame < 200 && xray.is_visible(); ++frame)
        xray.update(0.05f, fx);
    EXPECT_FALSE(xray.is_visible());
    // The way back ends one layer above the one it started from, so start(2) finishes at 3.
    EXPECT_EQ(xray.m_layer, 3);
}

} // namespace
