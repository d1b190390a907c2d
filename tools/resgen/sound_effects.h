#pragma once
#include "tools/resgen/synth.h"

#include <string>
#include <vector>

// The sixteen effects the game plays, by file name.
const std::vector<std::string>& effect_names();
// Synthesises one of them, ready for encoding: sound from the first sample,
// peak near -3 dBFS, then the trailing silence the stream end needs.
SYNTH make_effect(const std::string& name);
