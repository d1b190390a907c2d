/*
 * Decodes the generated Ogg Vorbis files completely and measures format, length, loudness and
 * silence at the end. The bytes come from the audio folder of the tree and pass through a memory
 * reader into vorbisfile, which yields interleaved 16-bit samples. The effects are a fixed list,
 * while the music tracks are those named in music.xml.
 */
#include "tests/resgen/resource_files.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <vector>

namespace {

struct DECODED {
    int channels = 0;
    long rate = 0;
    std::vector<short> samples;  // interleaved
};

// A read position over bytes it does not own; the string must outlive the decoding.
struct MEMORY {
    const std::string* bytes;
    size_t at;
};

// Follows the contract of fread: returns whole items and 0 at the end. The position never passes
// the size, so the subtraction cannot wrap.
size_t read_memory(void* out, size_t size, size_t count, void* source)
{
    MEMORY* m = static_cast<MEMORY*>(source);
    const size_t n = std::min(size * count, m->bytes->size() - m->at);
    std::memcpy(out, m->bytes->data() + m->at, n);
    m->at += n;
    return size ? n / size : 0;
}

// Decodes a whole file the way the game's streams do: from memory, 16-bit.
bool decode(const std::string& name, DECODED& out)
{
    std::string bytes;
    if (!read_tree_file("data/audio", name, bytes))
        return false;
    MEMORY memory{&bytes, 0};
    // Without seek and tell functions vorbisfile treats the source as a plain stream and reads it
    // once from front to back; without a close function it leaves the memory alone.
    ov_callbacks callbacks{read_memory, nullptr, nullptr, nullptr};
    OggVorbis_File file;
    if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0)
        return false;
    const vorbis_info* info = ov_info(&file, -1);
    out.channels = info->channels;
    out.rate = info->rate;
    char buffer[8192];
    int section = 0;
    long n;
    // The arguments ask for little-endian, 16-bit, signed samples. The result counts bytes, so
    // 4096 bytes are 2048 samples.
    while ((n = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) {
        const short* s = reinterpret_cast<const short*>(buffer);
        out.samples.insert(out.samples.end(), s, s + n / 2);
    }
    ov_clear(&file);
    // 0 is the regular end of the stream; a negative result is a decoding error and fails the
    // whole file.
    return n == 0;
}

double seconds(const DECODED& d)
{
    // The samples of all channels are counted together: 88200 samples in 2 channels at 44100 Hz
    // make 1 second.
    return static_cast<double>(d.samples.size()) / d.channels / d.rate;
}

// Largest absolute sample in the range, cut off at the end of the data; an empty range gives 0.
// Widening to int first lets -32768 become 32768, which a short cannot hold.
int peak(const DECODED& d, size_t from, size_t to)
{
    int loudest = 0;
    for (size_t i = from; i < std::min(to, d.samples.size()); ++i)
        loudest = std::max(loudest, std::abs(static_cast<int>(d.samples[i])));
    return loudest;
}

std::vector<std::string> tracks()
{
    // An unreadable music.xml gives an empty list, which the caller must check. Every element
    // after first_track counts as a track, whatever its name.
    pugi::xml_document music;
    std::vector<std::string> files;
    if (load_tree_xml("XML/config", "music.xml", music))
        for (pugi::xml_node t = music.child("MUSIC").child("first_track"); t; t = t.next_sibling())
            files.push_back(t.attribute("file").value());
    return files;
}

// The stream stops when the decoder reaches the end, which can cut the last
// block: the last 0.3 s must be silence so nothing audible is lost.
void expect_silent_end(const std::string& name, const DECODED& d)
{
    // At 44100 Hz in stereo this is 13230 * 2 = 26460 samples.
    const size_t tail = static_cast<size_t>(0.3 * d.rate) * static_cast<size_t>(d.channels);
    // A peak of 16 out of 32768 is about -66 dBFS, so the end may hold faint noise but nothing
    // audible.
    EXPECT_LE(peak(d, d.samples.size() - tail, d.samples.size()), 16) << name;
}

} // namespace

TEST(SoundFiles, EffectsAreShortStereoAndStartAtOnce)
{
    std::vector<double> peaks;
    for (const char* name : {"button_click.ogg", "button_play_click.ogg", "button_level_click.ogg",
                             "button_pack_click.ogg", "error.ogg", "trophie.ogg", "inc_multiplier.ogg",
                             "bonus_ready.ogg", "use_bonus_shuffle.ogg", "tile_collapse.ogg", "tile_select.ogg",
                             "level_normal.ogg", "level_good.ogg", "level_excellent.ogg", "pack_lock_broken.ogg",
                             "money.ogg"}) {
        DECODED d;
        ASSERT_TRUE(decode(name, d)) << name;
        // The 10 ms window below, 441 frames of two channels, is right only for this channel count
        // and rate.
        EXPECT_EQ(d.channels, 2) << name;
        EXPECT_EQ(d.rate, 44100) << name;
        EXPECT_GE(seconds(d), 0.4) << name;
        EXPECT_LE(seconds(d), 3.0) << name;
        // Sound within the first 10 ms: clicks answer at once, restarted effects are heard.
        EXPECT_GT(peak(d, 0, 441 * 2), 3000) << name;
        expect_silent_end(name, d);
        // Peaks near -3 dBFS, so effects share one loudness.
        const double dbfs = 20 * std::log10(peak(d, 0, d.samples.size()) / 32768.0);
        // Half of full scale, 16384, is about -6.02 dBFS and just fails. Silence gives minus
        // infinity and fails too.
        EXPECT_GT(dbfs, -6) << name;
        EXPECT_LT(dbfs, -0.5) << name;
    }
}

TEST(SoundFiles, MusicTracksLastAMinuteAndSitUnderTheEffects)
{
    const std::vector<std::string> files = tracks();
    // Without this, a missing or empty track list would pass, as the loop would check nothing.
    ASSERT_GE(files.size(), 3u);
    for (const std::string& name : files) {
        DECODED d;
        ASSERT_TRUE(decode(name, d)) << name;
        EXPECT_EQ(d.channels, 2) << name;
        EXPECT_EQ(d.rate, 44100) << name;
        EXPECT_GE(seconds(d), 60.0) << name;
        expect_silent_end(name, d);
        const double dbfs = 20 * std::log10(peak(d, 0, d.samples.size()) / 32768.0);
        // This ceiling is the floor of the effects, so a track's peak stays below that of each
        // effect.
        EXPECT_LT(dbfs, -6) << name;
        EXPECT_GT(dbfs, -14) << name;
    }
}
