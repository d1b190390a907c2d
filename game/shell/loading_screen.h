#pragma once
#include <vector>

namespace pugi {
class xml_node;
}
namespace KEL {
class KC_FONT;
class KC_LOCALIZATION;
class KC_SPRITE;
} // namespace KEL

// What the window shows while the screens are built: the splash pictures one
// after another, then a background with the loading percentage.
class LOADING_SCREEN {
public:
    explicit LOADING_SCREEN(const KEL::KC_LOCALIZATION* strings);
    ~LOADING_SCREEN();
    LOADING_SCREEN(const LOADING_SCREEN&) = delete;
    LOADING_SCREEN& operator=(const LOADING_SCREEN&) = delete;

    void draw();
    void load_splashes(const pugi::xml_node& splashes);
    void load_background(const pugi::xml_node& background);
    void load_font(const char* font_key, const KEL::KC_LOCALIZATION* strings);
    // Every splash has been shown (at once when there are none).
    bool splashes_done() const { return m_splash_index >= static_cast<int>(m_splashes.size()); }

    std::vector<KEL::KC_SPRITE*> m_splashes;
    float m_time_per_splash = 2.0f;
    float m_splash_timer = 0.0f;
    float m_percent_pos[2] = {0.0f, 0.0f};
    int m_splash_index = 0;
    KEL::KC_FONT* m_font = nullptr;
    KEL::KC_SPRITE* m_background = nullptr;
};
