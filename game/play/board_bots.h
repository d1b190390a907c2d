#pragma once
#include "engine/core/callback.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace KEL {
class KC_BASE;
}
class BOARD_MODEL;
class CHIP;

// Whom a collapse bot's end slot sends on its flight.
struct COLLAPSE_TARGET {
    const BOARD_MODEL* m_board = nullptr;
    CHIP* m_chip = nullptr;
};

// A bot of the board with the chip it works on, so that deleting the chip
// can drop it, and the end slot it calls.
struct BOARD_BOT {
    KEL::KC_BASE* m_bot = nullptr;
    CHIP* m_chip = nullptr;
    std::unique_ptr<KEL::KC_CALLBACK> m_slot;
    std::unique_ptr<COLLAPSE_TARGET> m_target;
};

// The bots at work on the board's chips (shakes, the collapse), owned.
class BOARD_BOTS {
public:
    BOARD_BOTS() = default;
    ~BOARD_BOTS();
    BOARD_BOTS(const BOARD_BOTS&) = delete;
    BOARD_BOTS& operator=(const BOARD_BOTS&) = delete;

    void add(BOARD_BOT bot);
    // One tick for every bot; those that are done go. A bot's end slot may
    // start a flight but never touches the list.
    void tick();
    void clear();
    // The bots working on the chip go with it.
    void drop_for(const CHIP* chip);

    bool empty() const { return m_list.empty(); }
    size_t size() const { return m_list.size(); }
    std::vector<BOARD_BOT>::const_iterator begin() const { return m_list.begin(); }
    std::vector<BOARD_BOT>::const_iterator end() const { return m_list.end(); }

private:
    std::vector<BOARD_BOT> m_list;
};
