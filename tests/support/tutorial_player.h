#pragma once
// The first level's tutorial played as a player plays it: each step's text
// waited for, the framed pair taken, the slots the steps point at clicked.
#include <set>
#include <vector>

#include "game/rules/free_rule.h"
#include "game/shell/tutorial.h"
#include "tests/support/board_player.h"

class TUTORIAL_PLAYER : public BOARD_PLAYER {
public:
    using BOARD_PLAYER::BOARD_PLAYER;

    TUTORIAL_STATE& tutorial() { return m_game.manager().m_tutorial; }

    // The tutorial's text has come to rest on the screen.
    bool text_shown() { return tutorial().m_text_y == TUTORIAL_TEXT_Y && !tutorial().m_text_tween.m_active; }

    // Steps the game until the tutorial's text rests on the screen.
    bool run_until_text_shown(float seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 120.0f); ++i) {
            if (text_shown())
                return true;
            m_game.step(1);
            m_steps_seen.insert(tutorial().m_step);
        }
        return text_shown();
    }

    // Steps the game until the text rests on the screen, or below it in a
    // step that waits for a pair.
    void run_until_step_settles(float seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 120.0f); ++i) {
            if (text_shown() || (kind_awaited(tutorial().m_step) != TUTORIAL_ANY && !tutorial().m_text_tween.m_active &&
                                 tutorial().m_text_y > 768.0f))
                return;
            m_game.step(1);
            m_steps_seen.insert(tutorial().m_step);
        }
    }

    // The framed pair when the step shows one. In a step that waits for a
    // pair of the next step's kind, a plain pair whose going frees one, as a
    // player following the tutorial looks for, else any plain pair: chips a
    // later step shows are left for it (and the last special pair ends the
    // level). Else any pair a player may take.
    bool take_a_pair()
    {
        CHIP* a = nullptr;
        CHIP* b = nullptr;
        const int awaited = kind_awaited(tutorial().m_step);
        const bool waiting = tutorial().m_highlights.empty() && awaited != TUTORIAL_ANY;
        if (!(waiting && (find_plain_pair(awaited, a, b) || find_plain_pair(TUTORIAL_ANY, a, b))) &&
            !find_tutorial_pair(board().m_chips, TUTORIAL_ANY, a, b))
            return false;
        // A step can come and go while the pair flies: each update is seen.
        click_chip(*a);
        click_chip(*b);
        for (int i = 0; i < 24; ++i) {
            m_game.step(1);
            m_steps_seen.insert(tutorial().m_step);
        }
        return true;
    }

    // The kind whose free pair moves a waiting step on (TUTORIAL_ANY for the others).
    static int kind_awaited(int step)
    {
        switch (step) {
        case 4: return TUTORIAL_SEASON;
        case 5: return TUTORIAL_FLOWER;
        case 7: return TUTORIAL_BONUS;
        case 8: return TUTORIAL_SPECIAL;
        default: return TUTORIAL_ANY;
        }
    }

    // A chip of a kind a later step frames.
    bool kept(const CHIP& chip)
    {
        const int step = tutorial().m_step;
        return (chip.is_season() && step < 5) || (chip.is_flower() && step < 6) || (chip.m_is_bonus && step < 8) ||
               (chip.m_is_special && step < 9);
    }

    // A takeable matching pair of no kept chip; unless `opens` is
    // TUTORIAL_ANY, one after whose going the free rule leaves a pair of
    // that kind on top. The board is left as it was.
    bool find_plain_pair(int opens, CHIP*& first, CHIP*& second)
    {
        std::vector<CHIP*>& chips = board().m_chips;
        const std::vector<TILE*> standing = tiles_of(chips);
        std::vector<bool> was_free;
        for (const CHIP* chip : chips)
            was_free.push_back(chip->m_free);
        for (CHIP* a : chips)
            for (CHIP* b : chips) {
                if (a == b || !a->is_selectable() || !b->is_selectable() || !a->matches(*b) || kept(*a) || kept(*b))
                    continue;
                bool opening = opens == TUTORIAL_ANY;
                if (!opening) {
                    a->m_removed = b->m_removed = true;
                    for (CHIP* chip : chips)
                        chip->m_free = is_chip_free(*chip, standing);
                    opening = last_of_kind_has_partner(chips, opens);
                    a->m_removed = b->m_removed = false;
                    for (size_t i = 0; i < chips.size(); ++i)
                        chips[i]->m_free = was_free[i];
                }
                if (opening) {
                    first = a;
                    second = b;
                    return true;
                }
            }
        return false;
    }

    // From the third step (the skill slot) to the tutorial's end: the slot
    // clicked, pairs taken, the charged shuffle used when its step asks.
    void play_remaining_steps()
    {
        EXPECT_EQ(3, tutorial().m_step);
        click_point(60.0f, static_cast<float>(768 - 50)); // the skill slot
        int last_step = tutorial().m_step;
        for (int round = 0; round < 60 && tutorial().m_active; ++round) {
            // A waiting step keeps its text below: the next pair may move it on.
            run_until_step_settles(1.0f);
            EXPECT_GE(tutorial().m_step, last_step) << "the step never goes back";
            last_step = tutorial().m_step;
            if (tutorial().m_step == 7 && text_shown()) {
                click_point(1024.0f - 60.0f, static_cast<float>(768 - 50)); // the charged shuffle
                m_game.run_seconds(1.5f);
                continue;
            }
            if (!take_a_pair())
                break;
        }
    }

    std::set<int> m_steps_seen;
};
