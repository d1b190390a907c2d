#pragma once
// Ogg Vorbis files made on the spot for the sound tests and benchmarks.
#include "tools/vorbis/vorbis_writer.h"

#include <cmath>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace KEL_TEST {

// A sine of the given length at half scale, the same tone on every channel.
// Parts of a chained file need serial numbers of their own.
inline std::vector<unsigned char> make_sine_ogg(int channels, int rate, double seconds,
                                                double frequency = 440.0, int serial = 1)
{
#ifdef __SANITIZE_ADDRESS__
    // libvorbisenc leaks part of its setup for more than two channels.
    __lsan::ScopedDisabler library_leak;
#endif
    const long frames = std::lround(seconds * rate);
    const double pi = std::acos(-1.0);
    std::vector<float> tone(static_cast<size_t>(frames > 0 ? frames : 0));
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<float>(0.5 * std::sin(2.0 * pi * frequency * static_cast<double>(i) / rate));
    const std::vector<const float*> planes(static_cast<size_t>(channels > 0 ? channels : 0), tone.data());
    return encode_vorbis(planes, tone.size(), rate, 0.4f, serial);
}

} // namespace KEL_TEST
