#pragma once
#include <cstdint>
#include <vector>

// Encoded pictures made in memory for the texture tests.
std::vector<unsigned char> make_png(int width, int height, uint32_t rgba);
std::vector<unsigned char> make_jpeg(int width, int height, uint32_t rgba);
