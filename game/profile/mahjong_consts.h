/*
 * Declares the settings block and its loaders from lists of names. Each list is a macro that
 * applies another macro to its names: the struct expands them into members, and the parser expands
 * the same lists into reads, which keeps the two in step. Callers get the shared block through
 * get_consts(), while load_consts() can fill any block from documents already parsed.
 */
#pragma once
#include <cstdint>
#include <string>

namespace pugi {
// Forward declarations are enough here because the loaders take pointers and references; only code
// that reads the XML needs the pugixml header.
class xml_document;
class xml_node;
}

// A pair read from one text by KEL::parse_vec2; it stays at 0, 0 until a document is read.
struct CONST_POINT {
    float x = 0.0f;
    float y = 0.0f;
};

// A point with an alignment code and a backing point (three keys of the file).
struct CONST_ANCHOR {
    // Comes from the attribute "pos" of the anchor's element.
    CONST_POINT pos;
    // Read as an integer from the attribute "hot_spot".
    int hot_spot = 0;
    // Comes from the attribute "back" of the same element.
    CONST_POINT back;
};

// The keys of "mahjong_consts" by kind; each member is named like its key.
#define MAHJONG_CONST_TEXTS(X) X(company_name) X(documents_folder_name) X(save_folder_studio) X(save_folder_game)

// XML names are case-sensitive, so SOUND and MUSIC must keep their capitals to match their keys.
#define MAHJONG_CONST_FLAGS(X)                                                                           \
    X(blend_multiply) X(SOUND) X(MUSIC) X(comics_start) X(comics_end) X(is_backimgpack) X(is_backimg_lvl) \
    X(is_cheats_on)

// Each of these is read as a float, even where a name suggests a whole count; code that needs an
// integer has to convert it.
#define MAHJONG_CONST_NUMBERS(X)                                                                         \
    X(pack_level_highlight) X(ability_tip_lvl1) X(ability_tip_lvl2) X(ability_tip_lvl3) X(ability_tip_lvl4) \
    X(comics_fadein_speed) X(ability_show_tip_flickering) X(tutorial_flickering) X(storebtn_flickering)  \
    X(pause_fade_in_out) X(multiplier_sound_delay) X(trophies_store_header_text_space)                 \
    X(step_stars_on_pack_screen) X(step_stars_on_levels_screen) X(tasks_offset_y) X(tasks_offset_x)     \
    X(stars_offset_y) X(stars_offset_x) X(icons_offset_y) X(icons_offset_x) X(tasks_offset_y_end)       \
    X(tasks_offset_x_end)

// Unlike the other lists, one name here stands for an element with three attributes, so it needs
// its own member type and reader.
#define MAHJONG_CONST_ANCHORS(X) X(rank_bar) X(rank_pack_lock) X(pack_name)

// The spelling is the lookup key: pos_button_memu reads the child of exactly that name, and a
// respelt entry would look for another key. Each name may appear only once across all the lists,
// since every one becomes a member of the same struct.
#define MAHJONG_CONST_POINTS(X)                                                                          \
    X(pos_flash_rank_scale) X(pos_rank) X(offset_pack_btn_packs) X(pos_back_btns_pack) X(pos_left_panel) \
    X(pos_left_panel_expback) X(pos_left_panel_progbar) X(pos_text_score) X(pos_text_money)              \
    X(pos_btn_pack_text) X(pos_btn_options_text) X(pos_btn_help_text) X(pos_btn_trophies_text)           \
    X(pos_left_panel_moneyback) X(pos_btn_pack) X(pos_btn_trophies) X(pos_btn_options) X(pos_btn_help)   \
    X(pos_btn_back) X(pos_ok_button_credits) X(pos_ok_button_select_player) X(pos_textbox_add_player)    \
    X(pos_btn_ok_add_player) X(pos_btn_cancel_add_player) X(pos_del_button_select_player)                \
    X(pos_new_button_select_player) X(pos_title_text_select_player) X(pos_stars_on_packs_screen)         \
    X(ingame_menu_pos) X(ingame_menu_shift) X(pos_stars_on_levels_screen) X(pos_pack_lock)               \
    X(pos_left_back) X(pos_right_back) X(pos_mult_back) X(pos_money) X(pos_step_back) X(pos_button_memu) \
    X(pos_bonus_slot) X(pos_skill_slot) X(pos_circular_bar) X(pos_btn_skill) X(pos_btn_bonus)            \
    X(pos_text_money_ingame) X(pos_text_steps) X(pos_title_text_start) X(pos_tasks_text_start)           \
    X(pos_stars_start) X(pos_icons_start) X(pos_ok_btn_start) X(pos_title_text_end)                      \
    X(pos_tasks_text_end) X(pos_icons_end) X(pos_stars_end) X(pos_text_best_score)                       \
    X(pos_text_best_score_val) X(pos_text_cur_score) X(pos_text_cur_score_val) X(pos_ok_btn_end)         \
    X(pos_title_text_options) X(pos_sound_text_options) X(pos_music_text_options)                        \
    X(pos_fullscr_text_options) X(pos_cursor_text_options) X(pos_tiles_text_options) X(pos_credits_btn)  \
    X(pos_txt_credits_btn) X(pos_options_ok_btn) X(pos_cursor_checkbox) X(pos_fullscr_checkbox)          \
    X(pos_music_slider) X(pos_sound_slider) X(pos_name_text_trophy) X(pos_text_trophy) X(pos_img_trophy) \
    X(pos_header_trophy) X(pos_title_txt_trophy) X(pos_text_mult) X(pos_title_txt_help) X(pos_helpheade) \
    X(pos_helpclose) X(pos_txt_header_credits) X(pos_company_publisher) X(pos_technology)               \
    X(pos_technology_name) X(pos_producer) X(pos_producer_name01) X(pos_company_developer)               \
    X(pos_gamedesigner) X(pos_gamedesigner_name01) X(pos_leveldesigner) X(pos_leveldesigner_name01)      \
    X(pos_screenwriter) X(pos_screenwriter_name01) X(pos_programmer) X(pos_programmer_name01)            \
    X(pos_outsourceartist) X(pos_outsourceartist_name01) X(pos_outsourceartist_name02)                   \
    X(pos_outsourceartist_name03) X(pos_music) X(pos_music_name01) X(pos_music_name02) X(pos_sound)      \
    X(pos_sound_name01) X(pos_manager) X(pos_manager_name01) X(pos_artdirection)                         \
    X(pos_artdirection_name01) X(pos_artartist) X(pos_artartist_name01) X(pos_artartist_name02)          \
    X(pos_artartist_name03) X(pos_artartist_name04)

// The children of "colors": member, key, and whether it is white when
// "colors" is missing (the others are then transparent).
#define MAHJONG_CONST_COLORS(X)                                                                          \
    X(color_trophy_txt, "color_trophy_txt", true) X(default_color, "default", true) X(title, "title", true) \
    X(help, "help", true) X(credits_txt, "credits_txt", true) X(credits_company, "credits_company", true)  \
    X(copyright, "copyright", false) X(player_name, "player_name", true)                                  \
    X(players_list, "players_list", false) X(color_black_txt, "color_black_txt", false)

// The game-wide settings, built once from "consts.xml", four values of
// "fx_params.xml" and "editions.xml".
struct MAHJONG_CONSTS {
    // Set by load_editions(), from the document or from its defaults, and empty when no main
    // document was given.
    std::string url_file;
    std::string exe_file;
    // The two flags are false only until load_editions() runs; without an editions document it
    // sets both to true.
    bool run_if_url_lost = false;
    bool run_if_exe_lost = false;
    // Not in any of the lists, so no document sets it; it is false unless code changes it.
    bool m_show_fps = false;
    // The delay step between chips when a finished level collapses: the chip at index i starts at
    // i times this plus 0.1.
    float remove_chip_level_complete = 0.0f;
    // This and the next two are handed to each chip when its removal flight starts.
    float remove_chip_bezier_durration = 0.0f;
    float chip_trail_frequency = 0.0f;
    // Stored as a float but used as a count of trail points; BOARD_PLAY::start_removal() accepts
    // values above 0 and below 4096 and takes 0 for others.
    float chip_trail_length = 0.0f;
    // Not in any list either, so it keeps this value unless code changes it.
    int m_slide_offset = -300;
// Each helper turns one name into a member with its default, so KEL_CONST_FLAG(SOUND) becomes bool
// SOUND = false. They are undefined after use to keep them out of the files that include this
// header.
#define KEL_CONST_TEXT(name) std::string name;
#define KEL_CONST_FLAG(name) bool name = false;
#define KEL_CONST_NUMBER(name) float name = 0.0f;
#define KEL_CONST_ANCHOR(name) CONST_ANCHOR name;
#define KEL_CONST_POINT(name) CONST_POINT name;
    // The lists expand into ordinary public members, so a setting is reached as
    // get_consts().is_cheats_on although that name is not spelt out in the struct.
    MAHJONG_CONST_TEXTS(KEL_CONST_TEXT)
    MAHJONG_CONST_FLAGS(KEL_CONST_FLAG)
    MAHJONG_CONST_NUMBERS(KEL_CONST_NUMBER)
    MAHJONG_CONST_ANCHORS(KEL_CONST_ANCHOR)
    MAHJONG_CONST_POINTS(KEL_CONST_POINT)
#undef KEL_CONST_TEXT
#undef KEL_CONST_FLAG
#undef KEL_CONST_NUMBER
#undef KEL_CONST_ANCHOR
#undef KEL_CONST_POINT
#define KEL_CONST_COLOR(name, key, white_by_default) uint32_t name = 0;
    MAHJONG_CONST_COLORS(KEL_CONST_COLOR)
#undef KEL_CONST_COLOR
};

// The block, built from the repository on first use.
MAHJONG_CONSTS& get_consts();

// Builds a block from parsed documents; a null document is a missing file.
void load_consts(MAHJONG_CONSTS& consts, const pugi::xml_document* consts_xml,
                 const pugi::xml_document* fx_params, const pugi::xml_document* editions);
// Expects the "mahjong_consts" element itself, not the document. It overwrites every listed
// member, so a key missing from the element replaces the earlier value too.
void parse_mahjong_consts(MAHJONG_CONSTS& consts, const pugi::xml_node& node);
// Takes the "colors" element, which may be an empty node. Colours are 32-bit with alpha in the top
// byte, so 0xFFFFFFFF is opaque white and 0 is transparent.
void parse_colors(MAHJONG_CONSTS& consts, const pugi::xml_node& node);
// The launcher files and flags; without a document the installation defaults.
void load_editions(MAHJONG_CONSTS& consts, const pugi::xml_document* editions);
