#pragma once
#include "game/board/chip.h"
#include "game/board/chip_sprites.h"
#include "game/board/deal.h"
#include "game/board/editor_panel.h"
#include "game/board/extra_task.h"
#include "game/board/pair_faces.h"

#include <memory>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

namespace KEL {
class KC_FONT;
class KC_TEXTURE;
}

class MAHJONG_PLAYER;
class INGAME_HUD;
class BOARD_PLAY;

// The minimum pixel distance between the two chips of a dealt pair; set by
// the level reader, never changed by the deal.
extern int g_tiles_distance;

// The board of the level in play: its chips, its layout and what the level
// file says about suits, specials and tasks.
class MAHJONG_BOARD {
public:
    // The board of play: the player's tile set from the repository, the
    // selection frame, the font, the blocked-chip shade and the overlay over
    // the board (with the texture of the manager's dim layer); the screen is
    // the game size of g_app.
    MAHJONG_BOARD(const std::string& tile_set, MAHJONG_PLAYER* profile, KEL::KC_SPRITE* dim_layer);
    // A bare board over a screen of the given size: rules and level files only.
    MAHJONG_BOARD(int screen_width, int screen_height);
    ~MAHJONG_BOARD();
    MAHJONG_BOARD(const MAHJONG_BOARD&) = delete;
    MAHJONG_BOARD& operator=(const MAHJONG_BOARD&) = delete;

    // Geometry from a "tiles.xml" document, then the layout origin.
    int load_tile_geometry(const pugi::xml_document& tiles, const std::string& set_name);
    // The named tile set from the repository: geometry, origin and the chip
    // sprites. Answers the atlas texture.
    KEL::KC_TEXTURE* load_tile_set(const std::string& set_name);

    // Reads a level from the repository by file name; a missing or unreadable
    // document leaves the board as it was.
    void load_level(const std::string& name);
    // The same from a parsed document; `name` names the file in messages and
    // gives the pack number.
    void load_level_document(const pugi::xml_document& document, const std::string& name);
    // Writes the board in the level format, replacing the file safely. 1, or -1.
    // With no editor panel the special count, suits and tasks are the board's
    // own; no background is written.
    int save_level(const std::string& path) const;

    // The deal. 1 when every dealt chip lies on a clearing order; -1 when none
    // was found (the board keeps its faces). A fresh deal sets m_solution_moves.
    int deal(bool reshuffle);
    bool choose_specials();
    int assign_pair_types(CHIP& a, CHIP& b);

    bool update_chip_free(CHIP* chip, const std::vector<CHIP*>& chips);
    void update_free_flags();
    void sort_chips(int direction, bool by_distance, std::vector<CHIP*>* chips = nullptr);

    // Half-tile grid place of a pixel position on layer 0, for chips made
    // from screen positions rather than read from a level file.
    void place_on_grid(CHIP& chip) const;

    // Play (mahjong_board_play.cpp). A board made for play owns its in-game
    // panel and the play of its level; a bare board only runs the editor.
    int update();
    void update_xray();
    void update_drop_in();
    bool update_slide();
    void start_level(int pack, int level);
    void restart_level(const std::string& level_file);
    void load_balance();
    void load_fx_params();
    void finish_level();
    // popup: the picture beside a flying chip's points; either may be null.
    void draw(KEL::KC_FONT* font, KEL::KC_SPRITE* popup);
    void draw_hud(KEL::KC_FONT* font);
    std::unique_ptr<INGAME_HUD> m_hud;
    std::unique_ptr<BOARD_PLAY> m_play;

    // Level editor (board_editor.cpp): while m_editor_mode is set the mouse
    // lays chips out on the layout's half-tile grid; the panel is optional.
    void update_editor();
    void editor_place_chip(int layer, bool bonus, bool special, int type, float dx, float dy);
    void editor_shift_all(float dx, float dy);
    // The face's editor tint by kind; white outside editor mode.
    void tint_chip(CHIP& chip);
    // Save and load under the panel's level name; 1, 0 when nothing was to do, -1 reported.
    int editor_save();
    int editor_load();
    // The mouse's placing and deleting, and the panel's buttons and the keys: steps of update_editor.
    void editor_mouse(float x, float y, int layer, int left, int right);
    void editor_commands();
    std::unique_ptr<EDITOR_PANEL> m_editor_panel;
    std::unique_ptr<CHIP> m_editor_chip;   // the preview under the cursor
    int m_editor_type = CHIP_TYPE_EDITOR;
    bool m_editor_special = false;
    bool m_editor_bonus = false;
    float m_editor_last_x = -1.0f;
    float m_editor_last_y = -1.0f;
    int m_editor_drag_layer = -1;

    std::vector<CHIP*> m_chips;
    SUIT_FLAGS m_suits{};
    EXTRA_TASK m_tasks[2];
    int m_specials = 0;
    int m_solution_moves = 0;
    int m_target_moves = 10;
    int m_top_layer = 0;
    int m_edit_layer = 0;
    int m_pack = 0;
    int m_level = 0;
    bool m_editor_mode = true;
    float m_origin_x = 0.0f;
    float m_origin_y = 0.0f;
    MAHJONG_PLAYER* m_profile = nullptr;
    CHIP_SPRITES m_sprites;
    KEL::KC_FONT* m_font = nullptr;
    KEL::KC_SPRITE* m_selection_frame = nullptr;
    KEL::KC_SPRITE* m_shade = nullptr;
    KEL::KC_SPRITE* m_overlay = nullptr;
    KEL::KC_SPRITE* m_face_atlas = nullptr;   // m_sprites' face atlas once a set is loaded
    // The clearing order of the last deal, pairs in the order they can be
    // taken; its chips are the board's, so it holds only until one is deleted.
    DEAL_PLAN m_deal_plan;

private:
    void delete_chips();
    void create_decor(KEL::KC_SPRITE* dim_layer);
    void delete_decor();

    KEL::KC_TEXTURE* m_frame_texture = nullptr;
    KEL::KC_TEXTURE* m_font_texture = nullptr;

    int m_screen_width;
    int m_screen_height;
};
