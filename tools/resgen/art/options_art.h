#pragma once
#include <string>

// The options panel, its slider, knob, check box and credits button, and the
// credits panel that the help panel shares.
bool write_options_art(const std::string& out_root);
