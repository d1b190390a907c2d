#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
}
namespace KEL {
class KC_FONT;
class KC_LOCALIZATION;
class KC_SPRITE;
} // namespace KEL

// The experience check the menu bar's count-up and a developer key ask for;
// the other checks are board results.
constexpr int TROPHY_CHECK_XP = 47;
constexpr int TROPHY_COUNT = 26;
// Shelf slots: one per family, six on each page.
constexpr int TROPHY_SLOTS = 12;

// What the checks compare, gathered once from the profile, the board and the packs.
struct TROPHY_FACTS {
    int64_t m_total_score = 0;
    int m_tiles_removed = 0;
    int m_bonus_used = 0;
    int m_multiplier = 0;
    float m_xp = 0.0f;
    // Experience packs 2 to 6 need.
    float m_pack_xp[5] = {};
    // The level just won (pack and level 1-based) and whether it now has
    // three stars, with the count of three-star levels.
    int m_won_pack = 0;
    int m_won_level = 0;
    bool m_won_three_stars = false;
    int m_three_star_levels = 0;
};

// The trophy one check of `event` awards: the first of its order not yet
// earned whose condition holds; 0 when none does or the code checks nothing.
int trophy_to_award(int event, const TROPHY_FACTS& facts, const std::vector<int>& earned);

// The id a shelf slot (0-based) shows: the highest earned trophy of its
// family, or the negated lowest id of the family when none is earned.
int trophy_slot_id(int slot, const std::vector<int>& earned);

// One trophy as the shelf and the pop-up show it: its picture (pivot at the
// bottom centre), name and description, at its family's shelf place.
class TROPHY_ITEM {
public:
    // A negative id shows trophy |id| concealed. The document may be null
    // (no trophy file): the trophy then has no picture name and empty keys.
    TROPHY_ITEM(int id, const pugi::xml_document* trophies, const KEL::KC_LOCALIZATION* strings);
    ~TROPHY_ITEM();
    TROPHY_ITEM(const TROPHY_ITEM&) = delete;
    TROPHY_ITEM& operator=(const TROPHY_ITEM&) = delete;

    // Either font may be null: that text is not drawn.
    void draw(KEL::KC_FONT* title_font, KEL::KC_FONT* text_font);
    void set_position(float x, float y);
    // Moves the item sideways (the shelf's slide and scroll).
    void move_x(float dx);

    KEL::KC_SPRITE* m_picture = nullptr; // owned
    std::wstring m_title;
    std::wstring m_text;
    int m_id = 0;
};
