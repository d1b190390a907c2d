#pragma once
#include <cstdint>

class LOADING_SCREEN;

// The loading phase: false until the stages and the splashes are done.
extern bool g_loading_done;
// The loader's stage, 0 to 100.
extern int g_loading_percent;
// The loading screen while loading runs; null afterwards.
extern LOADING_SCREEN* g_loading_screen;

// The game's slots in the engine (user data unused).
int on_app_init(intptr_t user_data);
int on_app_update(intptr_t user_data);
int on_app_render(intptr_t user_data);
int on_app_focus_lost(intptr_t user_data);
int on_app_focus_gained(intptr_t user_data);
int on_app_quit(intptr_t user_data);
int on_app_exit(intptr_t user_data);
int on_app_ignored_event(intptr_t user_data);

// Fills the engine's slots with the functions above.
void fill_app_slots();
// The ten data folders, under the repository password.
void register_data_folders();
// Registers the language folder that "game.xml" names; false when there is none.
bool select_language();

// The exit status of a start that found no language: the process ends
// during start-up with it (and one line on stderr saying why).
constexpr int NO_LANGUAGE_EXIT_CODE = -1;
