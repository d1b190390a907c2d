#pragma once
#include <vector>

namespace KEL {
class KC_TEXTURE;
}

// The pictures a panel took from the repository, given back together when
// the panel goes (sprites and buttons never give their textures back).
class HUD_TEXTURES {
public:
    HUD_TEXTURES() = default;
    ~HUD_TEXTURES();
    HUD_TEXTURES(const HUD_TEXTURES&) = delete;
    HUD_TEXTURES& operator=(const HUD_TEXTURES&) = delete;

    // A counted take by file name; a missing picture gives the renderer's
    // default texture (null only without any renderer).
    KEL::KC_TEXTURE* take(const char* file_name);

private:
    std::vector<KEL::KC_TEXTURE*> m_taken;
};
