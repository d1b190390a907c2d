#pragma once
#include "game/shell/screens/shell_particles.h"

namespace KEL {
class KC_BUTTON;
class KC_SPRITE;
class KC_TEXTURE;
} // namespace KEL

// The intro comic (three panels, then a second page) and the finale comic
// (one picture with particles). Owns its sprites, its button and the
// picture references it took.
struct COMICS_STATE {
    COMICS_STATE() = default;
    ~COMICS_STATE();
    COMICS_STATE(const COMICS_STATE&) = delete;
    COMICS_STATE& operator=(const COMICS_STATE&) = delete;

    // Destroys the panels and gives back the pictures still held for them.
    void release_panels();
    // Gives back the panels' pictures, keeping the sprites.
    void release_panel_pictures();
    void release_page2();

    int m_comic_page = 1; // 1 first page, 2 second page, 3 ending
    KEL::KC_SPRITE* m_comic_panels[3] = {nullptr, nullptr, nullptr};
    KEL::KC_TEXTURE* m_panel_pictures[3] = {nullptr, nullptr, nullptr}; // references held, null once given back
    KEL::KC_TEXTURE* m_comic_page2 = nullptr; // the renderer's default texture without a second page
    KEL::KC_BUTTON* m_comic_next_button = nullptr;
    SHELL_PARTICLES m_finale_particles;
};
