#pragma once
#include <string>

// A short Ogg Vorbis file of a quiet tone, made in memory.
std::string make_ogg(int channels, int rate, float seconds);
