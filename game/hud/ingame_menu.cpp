/*
 * Builds the menu button and its four items under one shared transform, turns clicks and key
 * releases into a request to open or close, and draws the outcome. handle_input only reports the
 * request; in this code m_open changes in set_open alone, so whoever polls the input must pass the
 * answer on. Drawing and input both branch on m_open: while closed, only the menu button and Esc
 * are looked at.
 */
#include "game/hud/ingame_menu.h"

#include "engine/core/result.h"
#include "engine/kit/button.h"
#include "engine/kit/hit_shape.h"
#include "engine/kit/sprite.h"
#include "engine/platform/input.h"
#include "game/profile/mahjong_consts.h"
#include "game/audio/sound_effects.h"

INGAME_MENU::INGAME_MENU()
{
    const MAHJONG_CONSTS& consts = get_consts();
    m_transform.init();
    m_transform.set_position(consts.pos_button_memu.x - 5.0f, consts.pos_button_memu.y, 0.0f);
    m_menu_button = new KEL::KC_BUTTON(m_textures.take("GUI_menu_button.png"), &m_transform, KEL::KC_HIT_CIRCLE, 0, 0);
    m_main_menu_button = make_item("MainMenu.png", 0);
    m_options_button = make_item("Options.png", 1);
    m_replay_button = make_item("Replay.png", 2);
    m_tutorials_button = make_item("Tutorials.png", 3);
    m_back = new KEL::KC_SPRITE(m_textures.take("Menu_back.png"));
    m_back->set_pivot_anchor(1, 0.0f, 0.0f);
    // Background and items keep the address of m_transform, so the menu must stay at one place in
    // memory.
    m_back->m_transform->m_parent = &m_transform;
}

INGAME_MENU::~INGAME_MENU()
{
    // These go before the members do, so m_textures and m_transform still exist while the sprites
    // and buttons are deleted.
    delete m_back;
    delete m_menu_button;
    delete m_replay_button;
    delete m_options_button;
    delete m_main_menu_button;
    delete m_tutorials_button;
}

KEL::KC_BUTTON* INGAME_MENU::make_item(const char* file_name, int k)
{
    const MAHJONG_CONSTS& consts = get_consts();
    auto* item = new KEL::KC_BUTTON(m_textures.take(file_name), nullptr, KEL::KC_HIT_RECTANGLE, 0, 0);
    item->m_transform->m_parent = &m_transform;
    const float step = static_cast<float>(k);
    // Replay, with k = 2, lands at ingame_menu_pos plus twice ingame_menu_shift.
    item->set_position_xy(consts.ingame_menu_pos.x + step * consts.ingame_menu_shift.x,
                          consts.ingame_menu_pos.y + step * consts.ingame_menu_shift.y);
    return item;
}

bool INGAME_MENU::menu_button_clicked()
{
    if (m_menu_button->update() == KEL::KC_RESULT_CLICKED)
        return true;
    // A checked button ignores the mouse, so while open a release over the
    // button is its click: it keeps the menu open instead of closing it.
    if (!m_open || !KEL::was_released(KEL::KC_MOUSE_LEFT))
        return false;
    return m_menu_button->m_hit_shape->contains(static_cast<float>(KEL::g_input->m_mouse_x),
                                                static_cast<float>(KEL::g_input->m_mouse_y));
}

MENU_INPUT INGAME_MENU::handle_input()
{
    // This comes before the items and the final release test: otherwise a release over the button
    // of an open menu would fall through and answer MENU_CLOSE.
    if (menu_button_clicked() || KEL::was_released(KEL::KC_KEY_ESCAPE)) {
        play_sound("button_click.ogg");
        return MENU_OPEN;
    }
    if (!m_open)
        return MENU_NONE;
    // Each button is paired with the address of its slot, so a click calls whatever the slot holds
    // at that moment.
    const struct {
        KEL::KC_BUTTON* button;
        const KEL::KC_CALLBACK* slot;
    } items[] = {
        {m_replay_button, &m_on_replay},
        {m_main_menu_button, &m_on_main_menu},
        {m_options_button, &m_on_options},
        {m_tutorials_button, &m_on_tutorials},
    };
    for (const auto& item : items) {
        if (item.button->update() == KEL::KC_RESULT_CLICKED) {
            play_sound("button_click.ogg");
            // m_open is still true when the slot starts; closing waits until the caller acts on
            // the answer.
            KEL::call_slot(item.slot);
            return MENU_CLOSE;
        }
    }
    // A left release that gets this far was a click on neither the menu button nor an item, so it
    // dismisses the menu.
    return KEL::was_released(KEL::KC_MOUSE_LEFT) ? MENU_CLOSE : MENU_NONE;
}

void INGAME_MENU::set_open(bool open)
{
    m_open = open;
    if (open) {
        // The state is written straight into the field, so the matching frame has to be set beside
        // it.
        m_menu_button->m_state = KEL::KC_BUTTON_CHECKED;
        m_menu_button->m_sprite->set_frame(5, 1, KEL::KC_BUTTON_CHECKED);
    } else {
        m_menu_button->set_normal();
    }
}

void INGAME_MENU::draw()
{
    if (!m_open) {
        m_menu_button->m_sprite->draw();
        return;
    }
    // The background goes first so that the button and items paint over it.
    m_back->draw_with_parents();
    m_menu_button->m_sprite->draw();
    for (KEL::KC_BUTTON* item : {m_replay_button, m_options_button, m_main_menu_button, m_tutorials_button})
        item->m_sprite->draw_with_parents();
}
