#pragma once
#include "tools/resgen/synth.h"

#include <string>

// Encodes a finished buffer as an Ogg Vorbis file in memory, stereo 44.1 kHz.
// The stream serial number is fixed, so the bytes depend on the samples alone.
bool encode_vorbis(const SYNTH& sound, float quality, std::string& ogg);
