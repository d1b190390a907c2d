// Decoding through the stream's memory callbacks against libvorbisfile
// reading the same bytes through its own stdio callbacks.
#include <benchmark/benchmark.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>

#include "engine/sound/sound_stream.h"
#include "tests/support/test_ogg.h"

namespace {

const std::vector<unsigned char>& track()
{
    // Encoded once on first use, so both benchmarks decode the same bytes and the encoding stays
    // outside the timed loops.
    static const std::vector<unsigned char> bytes = KEL_TEST::make_sine_ogg(2, 44100, 5.0);
    return bytes;
}

void BM_StreamCallbacks(benchmark::State& state)
{
    const auto& bytes = track();
    KEL::KC_SOUND_STREAM stream;
    if (stream.open(bytes.data(), bytes.size()) != 1) {
        state.SkipWithError("open failed");
        return;
    }
    int64_t total = 0;
    for (auto _ : state) {
        // A result of zero or below ends the pass; positive results are summed as bytes.
        for (int n = stream.decode(); n > 0; n = stream.decode())
            total += n;
        // Each iteration has to start from the beginning to decode the whole track again.
        stream.rewind();
    }
    state.SetBytesProcessed(total);
}
BENCHMARK(BM_StreamCallbacks)->Unit(benchmark::kMillisecond);

void BM_VorbisfileDirect(benchmark::State& state)
{
    const auto& bytes = track();
    // The cast only satisfies fmemopen's signature: mode "rb" never writes to the buffer.
    FILE* file = fmemopen(const_cast<unsigned char*>(bytes.data()), bytes.size(), "rb");
    OggVorbis_File decoder;
    if (!file || ov_open_callbacks(file, &decoder, nullptr, 0, OV_CALLBACKS_DEFAULT) < 0) {
        state.SkipWithError("open failed");
        return;
    }
    static char pcm[KEL::KC_SOUND_STREAM::KC_PCM_CAPACITY];
    int64_t total = 0;
    for (auto _ : state) {
        int bitstream = 0;
        // The arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples.
        for (long n = ov_read(&decoder, pcm, sizeof pcm, 0, 2, 1, &bitstream); n > 0;
             n = ov_read(&decoder, pcm, sizeof pcm, 0, 2, 1, &bitstream))
            total += n;
        ov_pcm_seek(&decoder, 0);
    }
    state.SetBytesProcessed(total);
    // The default callbacks include a close function, so this also closes file.
    ov_clear(&decoder);
}
BENCHMARK(BM_VorbisfileDirect)->Unit(benchmark::kMillisecond);

} // namespace
