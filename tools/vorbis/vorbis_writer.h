#pragma once
#include <cstddef>
#include <vector>

// Encodes planar samples (one pointer a channel, each to `frames` samples in
// -1..1) as an Ogg Vorbis file in memory. The stream's serial number is the
// caller's, so the bytes depend on the samples alone; parts of a chained file
// need serial numbers of their own. Empty when the encoder refuses the format.
std::vector<unsigned char> encode_vorbis(const std::vector<const float*>& channels, size_t frames, int rate,
                                         float quality, int serial);
