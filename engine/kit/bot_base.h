#pragma once
#include <cstdint>
#include <string>

namespace KEL {

// Messages a bot answers.
enum KC_BOT_MESSAGE {
    KC_MSG_TICK = 1,              // advance one update
    KC_MSG_SET_END_CALLBACK = 39, // argument: the KC_CALLBACK that becomes the end slot
};

// Base of the timed animators. Its owner sends KC_MSG_TICK once per update and
// deletes the bot when it answers KC_RESULT_DONE.
class KC_BASE {
public:
    KC_BASE() = default;
    virtual ~KC_BASE() = default;
    KC_BASE(const KC_BASE&) = delete;
    KC_BASE& operator=(const KC_BASE&) = delete;

    // Returns 0 while running, KC_RESULT_DONE when finished, KC_RESULT_STOP to
    // stop a manager's pass. Unknown messages answer 0.
    virtual int handle(int message, intptr_t reserved_1, intptr_t reserved_2, intptr_t reserved_3,
                       void* argument) = 0;

    std::string m_name = "nonamed";
    std::string m_last_name = "nolastname";
    int32_t m_id = 0x64696F6E; // the text "noid" read as a little-endian int
    uint8_t m_level = 1;       // compared by the manager's filter
    uint8_t m_second_flag = 1;
    float m_priority = 0.0f;   // higher ticks first in a manager

protected:
    // What every bot kind sets in its constructor.
    void set_bot_identity(const char* name);
};

// Every bot kind starts at this priority: the float nearest 3.4e38.
constexpr float KC_BOT_PRIORITY = 3.4e38f;

} // namespace KEL
