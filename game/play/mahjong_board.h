#pragma once
#include "game/editor/board_editor.h"
#include "game/view/board_decor.h"

#include <memory>
#include <string>

namespace KEL {
class KC_FONT;
class KC_SPRITE;
}

class MAHJONG_PLAYER;
class INGAME_HUD;
class BOARD_PLAY;

// The board of the level in play: the level's board with its editor, and
// for a board made for play its pictures, its in-game panel and the play of
// its level.
class MAHJONG_BOARD : public BOARD_EDITOR {
public:
    // The board of play: the player's tile set from the repository, the
    // selection frame, the font, the blocked-chip shade and the overlay over
    // the board (with the texture of the manager's dim layer); the screen is
    // the game size of g_app.
    MAHJONG_BOARD(const std::string& tile_set, MAHJONG_PLAYER* profile, KEL::KC_SPRITE* dim_layer);
    // A bare board over a screen of the given size: rules, level files and
    // the editor only.
    MAHJONG_BOARD(int screen_width, int screen_height);
    ~MAHJONG_BOARD() override;

    // A board made for play hands these to the play of its level; a bare
    // board only edits.
    int update();
    void update_xray();
    void update_drop_in();
    bool update_slide();
    void start_level(int pack, int level);
    void restart_level(const std::string& level_file);
    // popup: the picture beside a flying chip's points; either may be null.
    void draw(KEL::KC_FONT* font, KEL::KC_SPRITE* popup);
    void draw_hud(KEL::KC_FONT* font);

    BOARD_DECOR m_decor;
    std::unique_ptr<INGAME_HUD> m_hud;
    std::unique_ptr<BOARD_PLAY> m_play;
};
