#pragma once
#include <string>
#include <vector>

namespace KEL {

enum KC_MESSAGE_BOX_KIND {
    KC_MESSAGE_BOX_INFORMATION,
    KC_MESSAGE_BOX_WARNING,
    KC_MESSAGE_BOX_ERROR,
};

// A modal box with one OK button. Answers 1 once it has been dismissed.
class KC_MESSAGE_BOX {
public:
    virtual ~KC_MESSAGE_BOX() = default;
    virtual int show(KC_MESSAGE_BOX_KIND kind, const std::string& caption, const std::string& text) = 0;
};

// SDL's simple message box over g_window; a headless run (offscreen or dummy
// video) writes the message to stderr instead of waiting for a click.
class KC_SYSTEM_MESSAGE_BOX : public KC_MESSAGE_BOX {
public:
    int show(KC_MESSAGE_BOX_KIND kind, const std::string& caption, const std::string& text) override;
};

// For tests: remembers what was shown and answers at once.
class KC_RECORDING_MESSAGE_BOX : public KC_MESSAGE_BOX {
public:
    struct SHOWN {
        KC_MESSAGE_BOX_KIND m_kind;
        std::string m_caption;
        std::string m_text;
    };
    int show(KC_MESSAGE_BOX_KIND kind, const std::string& caption, const std::string& text) override
    {
        m_shown.push_back({kind, caption, text});
        return 1;
    }
    std::vector<SHOWN> m_shown;
};

// The box every engine and game message goes through; the system box by default.
extern KC_MESSAGE_BOX* g_message_box;

inline int show_message_box(KC_MESSAGE_BOX_KIND kind, const std::string& caption, const std::string& text)
{
    return g_message_box->show(kind, caption, text);
}

} // namespace KEL
