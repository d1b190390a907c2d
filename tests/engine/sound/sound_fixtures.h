#pragma once
// Sound files kept beside the tests, and chained files made of several parts.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/test_ogg.h"

namespace KEL_TEST {

// A file of tests/engine/sound/fixtures; empty when it cannot be read.
inline std::vector<unsigned char> fixture_bytes(const std::string& name)
{
    std::ifstream in(std::string(KEL_SOURCE_DIR) + "/tests/engine/sound/fixtures/" + name, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct OGG_PART {
    int m_channels;
    int m_rate;
    double m_seconds;
};

// One chained Ogg file: the parts one after another, each its own logical
// stream with a serial number of its own.
inline std::vector<unsigned char> chained_ogg(const std::vector<OGG_PART>& parts)
{
    std::vector<unsigned char> out;
    int serial = 1;
    for (const OGG_PART& part : parts) {
        const std::vector<unsigned char> bytes = make_sine_ogg(part.m_channels, part.m_rate, part.m_seconds, 440.0, serial++);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

} // namespace KEL_TEST
