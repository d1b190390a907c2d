#pragma once
#include <string>

// The six room pictures behind the levels and the board, one per pack:
// lotus, crane, bamboo, phoenix, cherry tree and dragon. Each frames the
// screen at its sides and stays calm in the middle and along the bottom.
bool write_room_art(const std::string& out_root);
