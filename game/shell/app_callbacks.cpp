/*
 * Drives the game from start to exit through the engine's callback slots. app_main installs the
 * slots, starts the engine and enters the loop unless the init left a stop code. Updates first
 * advance loading and the splashes, then pass each frame to the game manager; rendering follows
 * the same g_loading_done switch. Focus changes mute and pause the game, and restore it from the
 * player's settings.
 */
#include "game/shell/app_callbacks.h"

#include <pugixml.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/app_state.h"
#include "engine/core/globals.h"
#include "engine/core/result.h"
#include "engine/render/render.h"
#include "engine/resources/paths.h"
#include "engine/resources/repository_password.h"
#include "engine/resources/resource_manager.h"
#include "engine/sound/sound_stream.h"
#include "engine/services/ad_registry.h"
#include "engine/startup/app_entry.h"
#include "engine/startup/engine.h"
#include "game/play/board_play.h"
#include "game/play/mahjong_board.h"
#include "game/audio/music_player.h"
#include "game/audio/sound_effects.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/player.h"
#include "game/shell/edition_check.h"
#include "game/shell/exit_launcher.h"
#include "game/shell/game_manager.h"
#include "game/shell/loading_screen.h"
#include "game/shell/mahjong_delegates.h"

using namespace KEL;

bool g_loading_done = false;
int g_loading_percent = 0;
LOADING_SCREEN* g_loading_screen = nullptr;

namespace {

constexpr float LOADING_DELTA_LIMIT = 0.13f;

KC_APP_STATE& app_state()
{
    // Built on the first call and kept until the process exits, so g_app can point at it for the
    // whole run.
    static KC_APP_STATE state;
    return state;
}

KC_CALLBACK* new_slot(int (*function)(intptr_t))
{
    return new KC_CALLBACK{0, "", function};
}

// The play of the level on the playing screen, null elsewhere.
BOARD_PLAY* play_on_screen()
{
    // The screen is tested as well as the board, because a board may exist while another screen is
    // showing.
    const MAHJONG_GAME_MANAGER& manager = MAHJONG_GAME_MANAGER::instance();
    if (manager.m_current_screen != SCREEN_PLAYING || !manager.m_board)
        return nullptr;
    return manager.m_board->m_play.get();
}

// Non-zero when the init stopped the start (no language, an edition file
// missing): app_main then returns it instead of running the loop.
int g_start_stop_code = 0;

// The board was paused by the focus loss (not by the player before it), so
// only then does the focus gain unpause it.
bool g_paused_by_focus_loss = false;

} // namespace

void fill_app_slots()
{
    // The slots must be in place before engine_start, since the init runs during the start. Key
    // and mouse-move events share a handler that ignores them; the debug keys read the key states
    // in g_input instead.
    g_on_update = new_slot(on_app_update);
    g_on_render = new_slot(on_app_render);
    g_on_init = new_slot(on_app_init);
    g_on_focus_gained = new_slot(on_app_focus_gained);
    g_on_focus_lost = new_slot(on_app_focus_lost);
    g_on_exit = new_slot(on_app_exit);
    g_on_close = new_slot(on_app_quit);
    g_on_key_down = new_slot(on_app_ignored_event);
    g_on_key_up = new_slot(on_app_ignored_event);
    g_on_mouse_move = new_slot(on_app_ignored_event);
}

int app_main(intptr_t)
{
    // Other handlers test these pointers for null, and g_music_player stays null for the whole run
    // when the MUSIC constant is off.
    g_sound_effects = nullptr;
    g_music_player = nullptr;
    g_app = &app_state();
    fill_app_slots();
    engine_start("");
    // An engine failure is answered before the stop code, so it wins if both are present.
    if (engine_start_failed())
        return KC_RESULT_FAIL;
    if (g_start_stop_code)
        return g_start_stop_code;
    engine_run();
    return KC_EXIT_CODE;
}

void register_data_folders()
{
    for (const char* folder : {"XML/config", "XML/levels", "data/tiles", "data/trophies", "data/fonts", "data/btns",
                               "data/surface", "data/particles", "data/logos", "data/audio"})
        register_repository(folder, KC_REPOSITORY_PASSWORD);
}

bool select_language()
{
    register_repository("data/localization/", "");
    pugi::xml_document* game = g_resource_manager ? g_resource_manager->get_xml_document("game.xml") : nullptr;
    if (!game) {
        std::fprintf(stderr, "mahjong: game.xml is missing or damaged: no language to start with\n");
        return false;
    }
    const pugi::xml_node lang = game->document_element().child("lang");
    // The value is copied into a string before the document is released, because attribute text
    // belongs to the document. The later test of lang looks at the handle's own pointer and does
    // not touch the released data.
    const std::string folder = std::string("data/localization/") + lang.attribute("value").value();
    g_resource_manager->release_xml_document(game);
    if (!lang) {
        std::fprintf(stderr, "mahjong: game.xml names no language\n");
        return false;
    }
    // With an error code the lookup does not throw: a file system error is treated like a missing
    // folder.
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) {
        std::fprintf(stderr, "mahjong: the language folder %s is missing\n", folder.c_str());
        return false;
    }
    register_repository(folder.c_str(), KC_REPOSITORY_PASSWORD);
    return true;
}

int on_app_init(intptr_t)
{
    register_data_folders();
    g_app->m_ups_cap = 120;
    g_app->m_fps_cap = 60;
    register_repository("", "");
    register_repository("data", "");
    // Both stops end the start through app_main's normal return, so
    // exit-time destructors run and nothing is built after the stop.
    if (!select_language()) {
        // The callback still answers 1; app_main learns of the stop from g_start_stop_code.
        g_start_stop_code = NO_LANGUAGE_EXIT_CODE;
        return 1;
    }
    KCAdRegistry::instance()->set_delegate(&g_mahjong_delegates);
    // The constants block is built first, then its editions check, so the
    // check never runs inside a static's construction; a stopped start ends
    // the run through the main loop's normal return.
    const MAHJONG_CONSTS& consts = get_consts();
    if (!check_editions_at_start()) {
        g_start_stop_code = EDITION_STOP_EXIT_CODE;
        return 1;
    }
    g_sound_effects = new SOUND_EFFECTS(consts.SOUND);
    if (consts.MUSIC)
        g_music_player = new MUSIC_PLAYER();
    // The manager has to exist before the loading screen, which is handed its strings.
    MAHJONG_GAME_MANAGER& manager = MAHJONG_GAME_MANAGER::instance();
    g_loading_screen = new LOADING_SCREEN(manager.m_strings.get());
    if (g_render)
        g_render->m_clear_color = 0xFF000000u;
    return 1;
}

int on_app_update(intptr_t)
{
    MAHJONG_GAME_MANAGER& manager = MAHJONG_GAME_MANAGER::instance();
    if (!g_loading_done) {
        // Called on each update until loading ends, so it also runs after 100 percent while
        // splashes are still showing.
        manager.load_step();
        if (g_loading_screen) {
            // A slow loading step counts as one short frame: a delta of 0.5 adds 0.13 to the
            // splash timer. The shared g_frame_delta itself is lowered, so later readers in this
            // frame see the limited value.
            if (g_frame_delta > LOADING_DELTA_LIMIT)
                g_frame_delta = LOADING_DELTA_LIMIT;
            g_loading_screen->m_splash_timer += g_frame_delta;
            // At most one splash passes per update, and time beyond the limit is dropped instead
            // of being carried to the next.
            if (g_loading_screen->m_splash_timer > g_loading_screen->m_time_per_splash) {
                g_loading_screen->m_splash_index += 1;
                g_loading_screen->m_splash_timer = 0.0f;
            }
        }
        // Loading ends with whichever finishes last, the splashes or the stages. This update still
        // answers 0; the manager's own updates begin with the next one.
        if ((!g_loading_screen || g_loading_screen->splashes_done()) && g_loading_percent >= 100) {
            g_loading_done = true;
            delete g_loading_screen;
            g_loading_screen = nullptr;
        }
        return 0;
    }
    // A track that has ended is followed by the next. With m_current null nothing starts, which is
    // how the debug key J keeps the music silent.
    if (get_consts().MUSIC && g_music_player && g_music_player->m_current &&
        !g_music_player->m_current->is_playing())
        g_music_player->play_next();
    // An abort from the manager ends the run by the same flag that on_app_quit clears.
    if (manager.update() == KC_RESULT_ABORT)
        g_app->m_running = 0;
    return 1;
}

int on_app_render(intptr_t)
{
    MAHJONG_GAME_MANAGER& manager = MAHJONG_GAME_MANAGER::instance();
    if (!g_loading_done) {
        if (g_loading_screen)
            g_loading_screen->draw();
        return 0;
    }
    manager.draw();
    manager.draw_overlay();
    return 1;
}

int on_app_focus_lost(intptr_t)
{
    MAHJONG_GAME_MANAGER::instance();
    // Nothing is muted or paused while loading, so losing focus then leaves no state to restore.
    if (!g_loading_done)
        return 0;
    if (g_music_player && get_consts().MUSIC)
        g_music_player->set_volume(0.0f);
    if (g_sound_effects)
        set_sound_volume(0.0f);
    if (BOARD_PLAY* play = play_on_screen()) {
        // The old state is read before pausing; afterwards a pause by the player could not be told
        // from this one.
        g_paused_by_focus_loss = !play->m_paused;
        play->set_paused(true);
    }
    return 1;
}

int on_app_focus_gained(intptr_t)
{
    MAHJONG_GAME_MANAGER& manager = MAHJONG_GAME_MANAGER::instance();
    if (!g_loading_done)
        return 0;
    // The volumes to restore are kept in the player, so without one they stay as they are.
    if (manager.m_player) {
        if (g_music_player && get_consts().MUSIC)
            g_music_player->set_volume(manager.m_player->m_music_volume);
        if (g_sound_effects)
            set_sound_volume(manager.m_player->m_sound_volume);
    }
    BOARD_PLAY* play = play_on_screen();
    if (play && g_paused_by_focus_loss)
        play->set_paused(false);
    // Cleared even when no play is on screen, so that an old focus loss cannot undo a later pause
    // by the player.
    g_paused_by_focus_loss = false;
    return 1;
}

int on_app_quit(intptr_t)
{
    if (g_app)
        g_app->m_running = 0;
    return 1;
}

int on_app_exit(intptr_t)
{
    run_exit_launcher();
    return 1;
}

int on_app_ignored_event(intptr_t)
{
    MAHJONG_GAME_MANAGER::instance();
    return 0;
}
