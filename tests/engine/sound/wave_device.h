#pragma once
// OpenAL Soft's wave-file backend as a sound card the tests can listen to.
#include "tests/support/temp_folder.h"

#include <AL/alc.h>

#include <algorithm>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace KEL_TEST {

// Every OpenAL device of this process writes 16-bit stereo at 44.1 kHz into
// one file in a folder that goes at exit. Must run before the first OpenAL
// call: the configuration is read once.
inline const std::string& use_wave_device()
{
    struct WAVE_FOLDER {
        TEMP_FOLDER m_folder{"kel-sound"};
        std::string m_file;
        WAVE_FOLDER()
        {
            const std::string conf = m_folder.path("alsoft.conf");
            m_file = m_folder.path("out.wav");
            std::ofstream(conf) << "drivers=wave\nfrequency=44100\nchannels=stereo\nsample-type=int16\n"
                                   "[wave]\nfile=" << m_file << "\n";
            setenv("ALSOFT_CONF", conf.c_str(), 1);
            // The environment outranks the configuration file.
            setenv("ALSOFT_DRIVERS", "wave", 1);
        }
    };
    static const WAVE_FOLDER folder;
    return folder.m_file;
}

// Closes the current context's device, so the wave file is complete.
inline void close_current_device()
{
    ALCcontext* context = alcGetCurrentContext();
    if (!context)
        return;
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

struct WAVE_DATA {
    int m_channels = 0;
    int m_rate = 0;
    std::vector<int16_t> m_samples;
};

inline uint32_t read_le32(const unsigned char* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The "data" chunk of a 16-bit wave file, read up to the end of the file.
inline WAVE_DATA read_wave(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    WAVE_DATA wave;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint32_t size = read_le32(&bytes[at + 4]);
        const unsigned char* body = &bytes[at + 8];
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && at + 16 <= bytes.size()) {
            wave.m_channels = body[2] | (body[3] << 8);
            wave.m_rate = static_cast<int>(read_le32(body + 4));
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            const size_t count = (bytes.size() - at - 8) / 2;
            wave.m_samples.resize(count);
            std::memcpy(wave.m_samples.data(), body, count * 2);
            break;
        }
        at += 8 + size + (size & 1);
    }
    return wave;
}

// Seconds of sound: the 10 ms windows whose peak is clearly above silence.
inline double loud_seconds(const WAVE_DATA& wave)
{
    if (wave.m_channels <= 0 || wave.m_rate <= 0)
        return 0.0;
    const size_t window = static_cast<size_t>(wave.m_rate / 100) * wave.m_channels;
    int loud = 0;
    for (size_t start = 0; start + window <= wave.m_samples.size(); start += window) {
        int peak = 0;
        for (size_t i = start; i < start + window; ++i)
            peak = std::max(peak, std::abs(static_cast<int>(wave.m_samples[i])));
        if (peak > 1000)
            ++loud;
    }
    return loud / 100.0;
}

} // namespace KEL_TEST
