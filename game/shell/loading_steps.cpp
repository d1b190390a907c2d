/*
 * Builds the shell in stages, one per call of load_step, so the loading screen can be drawn in
 * between. g_loading_percent selects the stage and grows by 10 after it, until stage 90 sets 100
 * itself. Later stages rest on earlier ones: stage 90 uses the title buttons of stage 20 and the
 * fade time and black mask loaded at stage 10, so the order of the cases matters.
 */
#include "game/shell/game_manager.h"

#include <pugixml.hpp>

#include "engine/kit/sprite.h"
#include "engine/render/render_state.h"
#include "engine/services/ad_registry.h"
#include "engine/services/ad_wrapper.h"
#include "engine/services/analytics_registry.h"
#include "game/profile/mahjong_consts.h"
#include "game/profile/player.h"
#include "game/profile/player_file.h"
#include "game/profile/taken_document.h"
#include "game/shell/app_callbacks.h"
#include "game/shell/shell_sprites.h"

using namespace KEL;

namespace {

// The ad provider that would show a rewarded ad, were one ever active.
constexpr int REWARDED_AD_PROVIDER = 11;

// The ad and analytics providers from their configuration document. The game
// names none, so both registries stay empty.
void create_providers(const char* document_name)
{
    const TAKEN_DOCUMENT config(document_name);
    if (!config.get())
        return;
    KCAdRegistry::instance()->create_wrappers(config.get()->document_element());
    KCAnalyticsRegistry::instance()->create_wrappers(config.get()->document_element());
}

// The pointer comes by reference so that the member itself changes. The replacement is already
// built when the old sprite is deleted, and only the sprite goes, not its texture.
void replace_sprite(KC_SPRITE*& sprite, KC_SPRITE* replacement)
{
    delete sprite;
    sprite = replacement;
}

} // namespace

void MAHJONG_GAME_MANAGER::load_step()
{
    switch (g_loading_percent) {
    case 0:
        break;
    case 10: {
        delete m_player;
        m_player = ensure_player_file(m_player_file_path);
        load_fade_params();
        replace_sprite(m_letterbox_bar, new KC_SPRITE(shell_texture("pazz.png")));
        // Wrapping repeats the picture for texture coordinates beyond 1, where clamping would
        // stretch its edge pixels.
        m_letterbox_bar->m_render_state.m_address_mode = KC_ADDRESS_WRAP;
        replace_sprite(m_letterbox_stripe, new KC_SPRITE(shell_texture("golden_stripe.png")));
        create_providers("");
        if (KIAdWrapper* ads = KCAdRegistry::instance()->find(REWARDED_AD_PROVIDER))
            ads->request_ad(2, "");
        replace_sprite(m_cursor_sprite, new KC_SPRITE(shell_texture("Cursor.png")));
        m_cursor_sprite->set_pivot_anchor(0, 0.0f, 0.0f);
        m_options_open = false;
        m_show_hud = true;
        replace_sprite(m_screen_back, make_centred_sprite("screen_back.jpg"));
        load_fonts();
        build_main_menu();
        break;
    }
    case 20:
        build_title();
        load_title_particles();
        break;
    case 30:
        build_players();
        break;
    case 40:
        build_help();
        m_arrow_right_texture = shell_texture("RightPoint_smoll.png");
        m_arrow_left_texture = shell_texture("LeftPoint_smoll.png");
        reset_shelf_offsets();
        delete m_message_box;
        m_message_box = new BASE_MESSAGE_BOX();
        break;
    // Nothing is built here, but the break must still reach the increment at the end, or loading
    // would stay at 50.
    case 50:
        break;
    case 60:
        build_trophies();
        break;
    case 70:
        build_packs();
        break;
    case 80:
        build_options();
        break;
    case 90: {
        apply_options();
        if (m_title.m_buttons_back) {
            const float y = m_title.m_buttons_back->get_position().m_y;
            // The slide starts where the buttons stand now: from y 100 with an offset of 300 it
            // runs to 400.
            m_menu_tween.start(y, y + static_cast<float>(get_consts().m_slide_offset), g_fade_in_out_time);
        }
        if (m_black_mask)
            m_black_mask->set_color(0x00FFFFFFu);
        m_current_screen = SCREEN_TITLE;
        load_fx_params();
        m_count_up_active = false;
        m_xp_target = 0;
        m_money_target = 0;
        // Set before the reports, which therefore run with loading already at 100. The return
        // below skips the increment, which would make it 110.
        g_loading_percent = 100;
        get_achievement_reporter().m_packs_reported = true;
        report_trophies();
        if (m_player)
            m_player->report_packs();
        return;
    }
    // Any other value, 100 included, changes nothing, so further calls after loading have no
    // effect.
    default:
        return;
    }
    g_loading_percent += 10;
}
