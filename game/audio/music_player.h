#pragma once
#include <cstdint>
#include <vector>

namespace KEL {
class KC_SOUND_STREAM;
}

// The tracks of "music.xml", played one after another: every round opens
// with the first track, then the others in a shuffled order that is the same
// on every run. Holds one counted reference to each track.
class MUSIC_PLAYER {
public:
    MUSIC_PLAYER();
    ~MUSIC_PLAYER();
    MUSIC_PLAYER(const MUSIC_PLAYER&) = delete;
    MUSIC_PLAYER& operator=(const MUSIC_PLAYER&) = delete;

    void play_next();
    void set_volume(float volume);
    void build_playlist();

    std::vector<KEL::KC_SOUND_STREAM*> m_tracks;
    std::vector<KEL::KC_SOUND_STREAM*> m_playlist; // the next track is taken from the end
    float m_volume = 0.0f;
    KEL::KC_SOUND_STREAM* m_current = nullptr;
};

extern MUSIC_PLAYER* g_music_player;

// The playlist's own random source: starts at 1, never reseeded.
int playlist_rand();
// Back to the start state (tests).
void reset_playlist_rand();
