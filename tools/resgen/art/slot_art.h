#pragma once
#include <string>

// The bottom corner plates, the skill and shuffle slots, buttons and icons,
// and the shuffle's charge ring.
bool write_slot_art(const std::string& out_root);
