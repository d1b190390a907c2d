#pragma once
#include <memory>

#include "engine/kit/alpha_fade.h"
#include "engine/kit/sprite.h"

// The packs screen's own pictures and effect timers; the six packs are the
// manager's m_packs.
struct PACKS_SCREEN_STATE {
    std::unique_ptr<KEL::KC_SPRITE> m_lock_sprite;       // "Lock.png"
    std::unique_ptr<KEL::KC_SPRITE> m_lock_flash_sprite; // "Lock_flash.png"
    std::unique_ptr<KEL::KC_SPRITE> m_pack_flash_sprite; // "pcbtn_flash.png"
    std::unique_ptr<KEL::KC_SPRITE> m_rank_plaque;       // "Exp_back.png", two cells
    std::unique_ptr<KEL::KC_SPRITE> m_pack_glow;         // on the pack played last
    // Blinks the pack glow here and the level glow on the levels screen.
    KEL::KC_ALPHA_FADE m_glow_blink;
    bool m_glow_fades_in = true; // direction of the next blink
    float m_pack_unlock_timer = 0.0f;
    float m_pack_flash_timer = 0.0f;
};

// One update of a flash that grows to `scale` over `grow_time` and then
// fades out over `fade_time` while it goes on growing. False once it has
// ended: the timer is back at 0 and the sprite opaque white for the next one.
bool step_unlock_flash(KEL::KC_SPRITE& sprite, float& timer, float grow_time, float fade_time, float scale);
