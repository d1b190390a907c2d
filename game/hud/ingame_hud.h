#pragma once
#include <string>

#include "game/hud/hud_slot.h"
#include "game/hud/hud_textures.h"
#include "game/hud/ingame_menu.h"

namespace KEL {
class KC_FONT;
class KC_GUI_ANIMATION_BAR;
class KC_SPRITE;
}
class MAHJONG_PLAYER;

// The panel over the board while a level is played: the level's money, the
// pairs taken, the multiplier with its bar and blink, the skill and bonus
// slots in the bottom corners, the shuffle's charge ring with its flash when
// full, and the in-game menu. The board owns it and drives it.
class INGAME_HUD {
public:
    INGAME_HUD();
    ~INGAME_HUD();
    INGAME_HUD(const INGAME_HUD&) = delete;
    INGAME_HUD& operator=(const INGAME_HUD&) = delete;

    // Makes each slot's button and icon that does not exist yet.
    void load_slot_icons();
    // Advances the full-ring flash and the multiplier blink.
    void update(float delta);
    // profile may be null: no slot plates then, and an empty ring.
    void draw(KEL::KC_FONT* font, int moves, const MAHJONG_PLAYER* profile);
    // Skill slot at the bottom left, bonus slot at the bottom right.
    void place_slots();

    int get_money() const { return m_money; }
    void set_money(int value);
    // Below 1 counts as 1; the digits show multipliers 1 to 20 only.
    void set_multiplier(int value);
    // The bar of the current multiplier step: progress beyond the steps
    // already reached, over one step. A step of 0 or less shows an empty bar.
    void set_multiplier_progress(int progress, int step);
    // Blink the highlighted digits from the beginning.
    void start_multiplier_blink();
    void reset_bonus_icon();

    int m_money = 0;
    int m_multiplier = 1;
    KEL::KC_SPRITE* m_blink_sprite = nullptr;
    bool m_blink_active = false;
    float m_blink_fade = 0.0f;
    float m_blink_time = 0.0f;
    float m_blink_delay = 0.0f;
    float m_blink_wait = 0.0f;
    int m_blink_cycles = 0;
    int m_blink_cycle = 0;
    float m_flash_scale_incr = 0.0f;
    float m_flash_scale_time = 0.0f;
    float m_flash_fade_time = 0.0f;
    float m_flash_delay = 0.0f;
    int m_flash_count = 0;
    KEL::KC_GUI_ANIMATION_BAR* m_bonus_bar = nullptr;
    KEL::KC_SPRITE* m_flash_sprite = nullptr;
    KEL::KC_SPRITE* m_slots_back = nullptr;
    float m_slots_offset = 300.0f;
    KEL::KC_SPRITE* m_left_back = nullptr;
    KEL::KC_SPRITE* m_right_back = nullptr;
    KEL::KC_SPRITE* m_step_back = nullptr;
    KEL::KC_SPRITE* m_money_back = nullptr;
    KEL::KC_SPRITE* m_mult_digits = nullptr;
    KEL::KC_SPRITE* m_mult_digits_select = nullptr;
    KEL::KC_GUI_ANIMATION_BAR* m_mult_bar = nullptr;
    KEL::KC_SPRITE* m_bonus_slot_back = nullptr;
    KEL::KC_SPRITE* m_skill_slot_back = nullptr;
    std::string m_money_text = "0";
    HUD_SLOT m_skill_slot;
    HUD_SLOT m_bonus_slot;
    INGAME_MENU m_menu;

private:
    KEL::KC_SPRITE* make_sprite(const char* file_name, float x, float y);
    KEL::KC_SPRITE* make_digits(const char* file_name);
    void update_flash(float delta);
    void update_multiplier_blink(float delta);
    void set_blink_alpha(int alpha);
    void draw_texts(KEL::KC_FONT& font, int moves);
    void draw_slots_back();
    void draw_slot(HUD_SLOT& slot, float x, float y);
    void draw_bonus_ring(const MAHJONG_PLAYER* profile);
    void draw_flash();

    HUD_TEXTURES m_textures;
};
