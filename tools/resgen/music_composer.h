#pragma once
#include "tools/resgen/synth.h"

#include <cstdint>
#include <string>
#include <vector>

// One calm piece: a key, a tempo, a chord round and a seed for its melody.
struct MUSIC_PIECE {
    std::string file;
    double root;           // frequency of the key's tonic, Hz
    double beats_per_minute;
    std::vector<int> chords;  // chord roots, semitones from the tonic, one per bar
    uint32_t seed;
};

const std::vector<MUSIC_PIECE>& music_pieces();

// Plays a piece of a little over a minute: soft pad chords, a plucked bass,
// a pentatonic melody wandering from the seed, a chime every four bars;
// fades over its last 3 s and ends in silence.
SYNTH compose(const MUSIC_PIECE& piece);
