/*
 * Keeps the interface texts as one macro table of slot names and text keys, from which both the
 * members of UI_TEXTS and the assignments in load_strings are generated. Since both expand the
 * same rows, a slot cannot be declared and then forgotten by the loader. A user passes its own
 * two-argument macro as X, and it is applied to each row in turn. A new text needs one new row,
 * with a backslash at its end unless it is the last. Slot names must be unique because they become
 * members, while a key may serve several slots.
 */
#pragma once
#include <string>

// The interface texts, one wide string per slot, loaded in this order. The
// comic caption key fills two slots (intro and finale).
#define UI_TEXT_KEYS(X) \
    X(help_txt_pagination, "help_txt_pagination") \
    X(title_txt_hello, "title_txt_hello") \
    X(title_btn_profiles, "title_btn_profiles") \
    X(title_btn_exit, "title_btn_exit") \
    X(title_btn_play, "title_btn_play") \
    X(profiles_txt_header, "profiles_txt_header") \
    X(title_dlg_exit_confirm, "title_dlg_exit_confirm") \
    X(profiles_dlg_delete, "profiles_dlg_delete") \
    X(profiles_dlg_create, "profiles_dlg_create") \
    X(profiles_dlg_exist, "profiles_dlg_exist") \
    X(game_dlg_restart, "game_dlg_restart") \
    X(options_txt_header, "options_txt_header") \
    X(menu_btn_achievements, "menu_btn_achievements") \
    X(menu_btn_packs, "menu_btn_packs") \
    X(options_txt_sound, "options_txt_sound") \
    X(options_txt_music, "options_txt_music") \
    X(options_txt_fullscreen, "options_txt_fullscreen") \
    X(options_txt_cursor, "options_txt_cursor") \
    X(options_txt_tiles, "options_txt_tiles") \
    X(options_btn_credits, "options_btn_credits") \
    X(goal_txt_header, "goal_txt_header") \
    X(finish_txt_header, "finish_txt_header") \
    X(menu_btn_help, "menu_btn_help") \
    X(comics_txt_continue, "comics_txt_continue") \
    X(intro_caption, "comics_txt_part01_page01_text01") \
    X(game_dlg_no_moves_no_shuffle, "game_dlg_no_moves_no_shuffle") \
    X(achievements_txt_header, "achievements_txt_header") \
    X(packs_dlg_lock_not_completed, "packs_dlg_lock_not_completed") \
    X(game_dlg_no_moves_shuffle, "game_dlg_no_moves_shuffle") \
    X(finale_caption, "comics_txt_part01_page01_text01") \
    X(goal_txt_score_description, "goal_txt_score_description") \
    X(goal_txt_steps_description, "goal_txt_steps_description") \
    X(goal_txt_time_description, "goal_txt_time_description") \
    X(goal_txt_special01_description, "goal_txt_special01_description") \
    X(finish_txt_score_best_header, "finish_txt_score_best_header") \
    X(finish_txt_score_current_header, "finish_txt_score_current_header") \
    X(help_txt_header, "help_txt_header") \
    X(credits_txt_header, "credits_txt_header") \
    X(credits_txt_company_publisher, "credits_txt_company_publisher") \
    X(credits_txt_technology, "credits_txt_technology") \
    X(credits_txt_technology_name, "credits_txt_technology_name") \
    X(credits_txt_generalproducer, "credits_txt_generalproducer") \
    X(credits_txt_generalproducer_name01, "credits_txt_generalproducer_name01") \
    X(credits_txt_company_developer, "credits_txt_company_developer") \
    X(credits_txt_gamedesigner, "credits_txt_gamedesigner") \
    X(credits_txt_gamedesigner_name01, "credits_txt_gamedesigner_name01") \
    X(credits_txt_leveldesigner, "credits_txt_leveldesigner") \
    X(credits_txt_leveldesigner_name01, "credits_txt_leveldesigner_name01") \
    X(credits_txt_screenwriter, "credits_txt_screenwriter") \
    X(credits_txt_screenwriter_name01, "credits_txt_screenwriter_name01") \
    X(credits_txt_programmer, "credits_txt_programmer") \
    X(credits_txt_programmer_name01, "credits_txt_programmer_name01") \
    X(credits_txt_outsourceartist, "credits_txt_outsourceartist") \
    X(credits_txt_outsourceartist_name01, "credits_txt_outsourceartist_name01") \
    X(credits_txt_outsourceartist_name02, "credits_txt_outsourceartist_name02") \
    X(credits_txt_outsourceartist_name03, "credits_txt_outsourceartist_name03") \
    X(credits_txt_music, "credits_txt_music") \
    X(credits_txt_music_name01, "credits_txt_music_name01") \
    X(credits_txt_music_name02, "credits_txt_music_name02") \
    X(credits_txt_sound, "credits_txt_sound") \
    X(credits_txt_sound_name01, "credits_txt_sound_name01") \
    X(credits_txt_manager, "credits_txt_manager") \
    X(credits_txt_manager_name01, "credits_txt_manager_name01") \
    X(credits_txt_artdirection, "credits_txt_artdirection") \
    X(credits_txt_artdirection_name01, "credits_txt_artdirection_name01") \
    X(credits_txt_2dartist, "credits_txt_2dartist") \
    X(credits_txt_2dartist_name01, "credits_txt_2dartist_name01") \
    X(credits_txt_2dartist_name02, "credits_txt_2dartist_name02") \
    X(credits_txt_2dartist_name03, "credits_txt_2dartist_name03") \
    X(credits_txt_2dartist_name04, "credits_txt_2dartist_name04")

// Every slot starts as an empty string and stays so until load_strings assigns it. The slots hold
// their own wide copies, so they stay valid when the text table is replaced, but they do not
// follow it: after a change of table load_strings has to fill them again. Screens reach a text by
// member name, so a misspelt slot fails to compile, whereas a misspelt key shows up only at run
// time, as the missing-key text.
struct UI_TEXTS {
// Only the slot name is used here and the key is dropped: the row for title_btn_play becomes
// std::wstring title_btn_play; and nothing more. The semicolon belongs to the macro because the
// rows are separated by spaces alone. The name is undefined again after use, since the loader
// defines it with another body.
#define KEL_UI_TEXT(member, key) std::wstring member;
    UI_TEXT_KEYS(KEL_UI_TEXT)
#undef KEL_UI_TEXT
};
