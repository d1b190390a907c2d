#pragma once
#include <map>
#include <string>

namespace KEL {
class KC_SOUND_STREAM;
}

// The game's sixteen short effects, each kept under its file name. The streams
// belong to the repository; the table holds one counted reference to each.
class SOUND_EFFECTS {
public:
    explicit SOUND_EFFECTS(bool register_sounds);
    ~SOUND_EFFECTS();
    SOUND_EFFECTS(const SOUND_EFFECTS&) = delete;
    SOUND_EFFECTS& operator=(const SOUND_EFFECTS&) = delete;

    void add_sound(const char* file_name);

    float m_volume = 0.0f;
    std::map<std::string, KEL::KC_SOUND_STREAM*> m_sounds;
};

extern SOUND_EFFECTS* g_sound_effects;

// Restarts the named effect from its beginning at the effects' volume.
void play_sound(const char* file_name);
// Clamps to 0..1 and applies the gain to every effect that holds a source.
void set_sound_volume(float volume);
