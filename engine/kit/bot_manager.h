#pragma once
#include <cstdint>
#include <deque>

namespace KEL {

class KC_BASE;

// Which bots a manager ticks, by their level against the manager's.
enum KC_BOT_FILTER {
    KC_BOT_FILTER_AT_MOST = 2,
    KC_BOT_FILTER_EQUAL = 3,
    KC_BOT_FILTER_AT_LEAST = 5,
    KC_BOT_FILTER_NOT_EQUAL = 6,
};

// Owns a queue of bots and ticks them in priority order, deleting finished ones.
class KC_BOT_MANAGER {
public:
    KC_BOT_MANAGER() = default;
    ~KC_BOT_MANAGER();
    KC_BOT_MANAGER(const KC_BOT_MANAGER&) = delete;
    KC_BOT_MANAGER& operator=(const KC_BOT_MANAGER&) = delete;

    // Appends the bot; the manager owns it from then on.
    void add(KC_BASE* bot);
    // One pass over the queue: KC_RESULT_STOP when a bot asked to stop, else 0.
    int update();
    static bool priority_greater(const KC_BASE* a, const KC_BASE* b);

    KC_BASE* m_current = nullptr;
    KC_BASE* m_previous = nullptr;
    uint8_t m_out_of_order = 0;
    uint8_t m_level = 1;
    int m_filter_mode = KC_BOT_FILTER_AT_LEAST;
    std::deque<KC_BASE*> m_queue;

private:
    bool passes_filter(const KC_BASE* bot) const;
};

} // namespace KEL
