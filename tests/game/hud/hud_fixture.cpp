/*
 * Builds what the panel tests run on: picture files written once per suite into a temporary
 * folder, then for each test a recording renderer, input, resource manager, font, player and,
 * last, the panel. A test changes the panel or its input, draws, and reads the result through
 * drawn, which flushes the renderer, names each quad by its texture and empties the record.
 * Globals point into the fixture during a test, so the order of set-up and tear-down matters.
 */
#include "hud_fixture.h"
#include "tests/support/test_png.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <zlib.h>

#include "engine/kit/sprite.h"
#include "game/profile/mahjong_consts.h"

using namespace KEL;
namespace fs = std::filesystem;

// Suites derived from HUD_TEST inherit the suite functions, so each suite fills these anew and
// writes its own tree.
std::unique_ptr<TEMP_FOLDER> HUD_TEST::s_folder;
std::string HUD_TEST::s_root;

namespace {

// One file to write below the data folder. The name also serves as the key by which drawn looks up
// the loaded resource.
struct PICTURE {
    const char* m_folder;
    const char* m_name;
    int m_width;
    int m_height;
};

// The panel's pictures at the sizes the art is drawn at.
const PICTURE PICTURES[] = {
    {"surface", "Left_back.png", 400, 72},        {"surface", "Right_back.png", 400, 72},
    {"surface", "Money.png", 170, 52},            {"surface", "Step_back.png", 140, 52},
    {"surface", "mult_back.png", 1000, 252},      {"surface", "Multiplier_numbers.png", 1200, 52},
    {"surface", "Multiplier_numbers_select.png", 1200, 52},
    {"surface", "Multiplier_green.png", 64, 48},  {"surface", "Menu_back.png", 240, 310},
    {"surface", "Slots_back.png", 200, 270},      {"surface", "Skill_Slot1.png", 110, 110},
    {"surface", "Bonus_Slot1.png", 110, 110},     {"surface", "Skill3_s.png", 56, 56},
    {"surface", "Bonus1_2s.png", 56, 56},         {"surface", "Bonus_progres.png", 500, 700},
    {"surface", "full_bonus_pbar.png", 100, 100}, {"btns", "GUI_menu_button.png", 320, 64},
    {"btns", "MainMenu.png", 1000, 44},           {"btns", "Options.png", 1000, 44},
    {"btns", "Replay.png", 1000, 44},             {"btns", "Tutorials.png", 1000, 44},
    {"btns", "Skill_01_small.png", 420, 84},      {"btns", "Bonus_01_small.png", 420, 84},
};

// A plain white RGBA picture.
std::string make_png(int width, int height)
{
    return KEL_TEST::make_white_png(width, height);
}

// Digits 0 to 9, each 10 wide and 20 high.
std::string digits_font()
{
    // The ids are character codes, 48 being '0'. Digit i starts at x = 10 x i, so the ten glyphs
    // fill the 100 x 20 page that SetUp describes.
    std::string text = "<font><common lineHeight=\"24\" base=\"20\"/><chars count=\"10\">";
    for (int i = 0; i < 10; ++i)
        text += "<char id=\"" + std::to_string(48 + i) + "\" x=\"" + std::to_string(10 * i) +
                "\" y=\"0\" width=\"10\" height=\"20\"/>";
    return text + "</chars></font>";
}

// The shipped in-game positions and colour.
void use_panel_consts()
{
    // Written through the reference, so other readers of these constants see the values too. SetUp
    // calls this before it builds the panel, which takes no arguments.
    MAHJONG_CONSTS& c = get_consts();
    c.pos_left_back = {200, 36};
    c.pos_right_back = {824, 36};
    c.pos_money = {105, 36};
    c.pos_step_back = {290, 36};
    c.pos_mult_back = {870, 36};
    c.pos_text_money_ingame = {22, 0};
    c.pos_text_steps = {14, 0};
    c.pos_text_mult = {-175, 0};
    c.pos_button_memu = {517, 34};
    c.ingame_menu_pos = {0, 80};
    c.ingame_menu_shift = {0, 50};
    c.pos_skill_slot = {60, 698};
    c.pos_bonus_slot = {964, 698};
    c.pos_btn_skill = {60, 698};
    c.pos_btn_bonus = {964, 698};
    c.pos_circular_bar = {964, 698};
    c.default_color = 0xFFEEDD00u;
}

} // namespace

void HUD_TEST::SetUpTestSuite()
{
    s_folder = std::make_unique<TEMP_FOLDER>("hud-test");
    // With an empty path the files below would go into a data folder under the working directory,
    // so the set-up stops here.
    ASSERT_FALSE(s_folder->path().empty());
    s_root = s_folder->path();
    for (const PICTURE& picture : PICTURES) {
        const fs::path folder = fs::path(s_root) / "data" / picture.m_folder;
        fs::create_directories(folder);
        // Binary mode keeps PNG bytes from being changed as line ends. The temporary stream closes
        // at the end of the statement, so the file is complete before a test loads it.
        std::ofstream(folder / picture.m_name, std::ios::binary) << make_png(picture.m_width, picture.m_height);
    }
}

void HUD_TEST::TearDownTestSuite()
{
    s_folder.reset();
}

void HUD_TEST::SetUp()
{
    // Set before the engine objects are made and cleared after they are gone, so it is valid
    // throughout their lives.
    g_app = &m_app;
    auto device = std::make_unique<KC_RECORDING_DEVICE>();
    // Does not own the device: it is kept to read the record after the renderer has been given the
    // device.
    m_device = device.get();
    m_render = std::make_unique<KC_RENDER>();
    ASSERT_EQ(m_render->init_with_device(0.1f, 0.0f, std::move(device)), 1);
    m_input = std::make_unique<KC_INPUT>();
    m_resources = std::make_unique<KC_RESOURCE_MANAGER>(s_root);
    ASSERT_EQ(m_resources->register_repository("data/surface", ""), 1);
    ASSERT_EQ(m_resources->register_repository("data/btns", ""), 1);
    g_resource_manager = m_resources.get();
    use_panel_consts();

    // The page has a size but no pixels; drawn recognises text by this object's address.
    m_font_page.m_width = 100;
    m_font_page.m_height = 20;
    ASSERT_TRUE(m_font_xml.load_string(digits_font().c_str()));
    m_font = std::make_unique<KC_FONT>(m_font_xml.child("font"), &m_font_page);
    m_player = std::make_unique<MAHJONG_PLAYER>(L"Test", s_root + "/player.xml");
    // The shuffle stands at 5 of 10 and comes second, so a lookup by place instead of id would
    // find the full record in front of it.
    m_player->m_bonuses = {{BONUS_ALLCLICKABLE, 4, 4}, {BONUS_TOSSCHIPS, 10, 5}};
    m_hud = std::make_unique<INGAME_HUD>();
    m_device->m_draws.clear();
}

void HUD_TEST::TearDown()
{
    // The panel goes first because destroying it gives its pictures back to the resource manager,
    // which must still exist then.
    m_hud.reset();
    m_font.reset();
    g_resource_manager = nullptr;
    m_resources.reset();
    m_input.reset();
    // Left set, these would point at a destroyed input object, and the test that runs without an
    // engine requires g_input to be null.
    g_input = nullptr;
    g_mouse_position = nullptr;
    m_render.reset();
    g_app = nullptr;
}

std::vector<DRAWN_QUAD> HUD_TEST::drawn()
{
    m_render->flush();
    std::vector<DRAWN_QUAD> quads;
    for (const auto& draw : m_device->m_draws) {
        std::string name = draw.m_texture == &m_font_page ? "font" : "?";
        for (const PICTURE& picture : PICTURES) {
            const KC_RESOURCE* resource = m_resources->find(picture.m_name);
            // A picture that is not loaded has no resource, hence the null check. A texture that
            // matches nothing keeps the name "?".
            if (resource && resource->m_data == draw.m_texture)
                name = picture.m_name;
        }
        // Every four vertices make one quad; the bound drops a shorter remainder instead of
        // reading past the end.
        for (size_t i = 0; i + 4 <= draw.m_vertices.size(); i += 4) {
            DRAWN_QUAD quad{name, {}};
            for (int k = 0; k < 4; ++k)
                quad.m_v[k] = draw.m_vertices[i + static_cast<size_t>(k)];
            quads.push_back(quad);
        }
    }
    m_device->m_draws.clear();
    return quads;
}

std::vector<std::string> HUD_TEST::drawn_names()
{
    std::vector<std::string> names;
    for (const DRAWN_QUAD& quad : drawn())
        names.push_back(quad.m_name);
    return names;
}

// The call uses up the whole record, including quads with other names. To check two names from one
// frame, take drawn or drawn_names once and search the result.
std::vector<DRAWN_QUAD> HUD_TEST::drawn_named(const std::string& name)
{
    std::vector<DRAWN_QUAD> named;
    for (const DRAWN_QUAD& quad : drawn()) {
        if (quad.m_name == name)
            named.push_back(quad);
    }
    return named;
}

void HUD_TEST::input(int x, int y, int left, int escape)
{
    m_input->m_mouse_x = x;
    m_input->m_mouse_y = y;
    // The table holds counters, not flags: click_menu passes 1 for a press, KC_KEY_RELEASED for
    // the release and 0 for a button at rest.
    m_input->m_keys[KC_MOUSE_LEFT] = static_cast<uint8_t>(left);
    m_input->m_keys[KC_KEY_ESCAPE] = static_cast<uint8_t>(escape);
}

MENU_INPUT HUD_TEST::click_menu(int x, int y)
{
    input(x, y, 1);
    const MENU_INPUT on_press = m_hud->m_menu.handle_input();
    // The menu must answer on the release only, so the press on its own gives nothing.
    EXPECT_EQ(on_press, MENU_NONE);
    input(x, y, KC_KEY_RELEASED);
    const MENU_INPUT answer = m_hud->m_menu.handle_input();
    // Back to rest, so that a later look at the input does not find the same release again.
    input(x, y, 0);
    return answer;
}

float HUD_TEST::frame_u(const KC_SPRITE& sprite)
{
    // In a sprite that is not mirrored, vertex 0 is at the left edge, so its u is where the frame
    // starts.
    return sprite.m_vertices[0].m_u;
}
