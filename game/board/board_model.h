#pragma once
#include "game/board/chip.h"
#include "game/rules/deal.h"
#include "game/rules/extra_task.h"
#include "game/rules/pair_faces.h"
#include "game/view/chip_sprites.h"

#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

namespace KEL {
class KC_SPRITE;
class KC_TEXTURE;
}

class MAHJONG_PLAYER;

// The minimum pixel distance between the two chips of a dealt pair; set by
// the level reader, never changed by the deal.
extern int g_tiles_distance;

// The board of the level: its chips, its layout and what the level file
// says about suits, specials and tasks; the deal and the free flags over
// the rules, and the tile set's sprites the chips are drawn with.
class BOARD_MODEL {
public:
    // A board over a screen of the given size.
    BOARD_MODEL(int screen_width, int screen_height);
    virtual ~BOARD_MODEL();
    BOARD_MODEL(const BOARD_MODEL&) = delete;
    BOARD_MODEL& operator=(const BOARD_MODEL&) = delete;

    // Geometry from a "tiles.xml" document, then the layout origin.
    int load_tile_geometry(const pugi::xml_document& tiles, const std::string& set_name);
    // The named tile set from the repository: geometry, origin and the chip
    // sprites. Answers the atlas texture.
    KEL::KC_TEXTURE* load_tile_set(const std::string& set_name);

    // Reads a level from the repository by file name: 1, or -1 after a
    // message when the document is missing, unreadable or refused (more than
    // 1000 tiles, a layer above 63, a tile outside the layout or on another
    // one); then the board is as it was.
    int load_level(const std::string& name);
    // The same from a parsed document; `name` names the file in messages and
    // gives the pack number.
    int load_level_document(const pugi::xml_document& document, const std::string& name);
    // Writes the board in the level format, replacing the file safely. 1, or -1.
    // The special count, suits and tasks are the board's own; no background
    // is written.
    int save_level(const std::string& path) const;

    // The deal. 1 when every dealt chip lies on a clearing order; -1 when none
    // was found (the board keeps its faces). A fresh deal sets m_solution_moves.
    int deal(bool reshuffle);
    bool choose_specials();
    int assign_pair_types(CHIP& a, CHIP& b);

    bool update_chip_free(CHIP* chip, const std::vector<CHIP*>& chips);
    void update_free_flags();
    void sort_chips(int direction, bool by_distance, std::vector<CHIP*>* chips = nullptr);

    // The base picture of the chip's kind: bonus, special or normal.
    KEL::KC_SPRITE* base_of(const CHIP& chip) const;
    // The chip's removal flight with its trail, timed by the constants block.
    void start_removal(CHIP& chip) const;

    // Half-tile grid place of a pixel position on layer 0, for chips made
    // from screen positions rather than read from a level file.
    void place_on_grid(CHIP& chip) const;

    int screen_width() const { return m_screen_width; }
    int screen_height() const { return m_screen_height; }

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
    KEL::KC_SPRITE* m_face_atlas = nullptr;   // m_sprites' face atlas once a set is loaded
    // The clearing order of the last deal, pairs in the order they can be
    // taken; its chips are the board's, so it holds only until one is deleted.
    DEAL_PLAN m_deal_plan;

protected:
    void delete_chips();

private:
    bool set_free(CHIP* chip, const std::vector<TILE*>& tiles);

    int m_screen_width;
    int m_screen_height;
};
