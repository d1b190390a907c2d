// What the streams make the sound card play, heard through the wave-file device.
#include <gtest/gtest.h>

#include <chrono>
#include <list>
#include <ostream>
#include <string>
#include <thread>

#include "engine/sound/sound_manager.h"
#include "tests/engine/sound/sound_fixtures.h"
#include "tests/support/test_ogg.h"
#include "tests/engine/sound/wave_device.h"

using namespace KEL;
using namespace KEL_TEST;

namespace {

class SoundPlayback : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_wave_path = use_wave_device();
        m_manager = new KC_SOUND_MANAGER;
        ASSERT_EQ(m_manager->open_device(), 1);
    }

    void TearDown() override
    {
        for (KC_SOUND_STREAM* stream : m_streams)
            m_manager->destroy_stream(stream);
        EXPECT_EQ(g_sound_source_count, 0);
        close_current_device();
        delete m_manager;
        g_sound_manager = nullptr;
    }

    KC_SOUND_STREAM* make_stream(int channels, int rate, double seconds)
    {
        return add_stream(make_sine_ogg(channels, rate, seconds));
    }

    KC_SOUND_STREAM* add_stream(std::vector<unsigned char> bytes)
    {
        m_bytes.push_back(std::move(bytes));
        KC_SOUND_STREAM* stream = m_manager->create_stream(m_bytes.back().data(), m_bytes.back().size());
        if (stream)
            m_streams.push_back(stream);
        return stream;
    }

    // Runs the streaming thread's passes by hand for at most the given time.
    void pump(double seconds, KC_SOUND_STREAM* until_done = nullptr)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            if (until_done && !until_done->is_playing())
                return;
            m_manager->update_streams();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // What was heard, once the mixer has caught up.
    double heard_seconds()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        close_current_device();
        return loud_seconds(read_wave(m_wave_path));
    }

    std::string m_wave_path;
    KC_SOUND_MANAGER* m_manager = nullptr;
    std::list<std::vector<unsigned char>> m_bytes;
    std::vector<KC_SOUND_STREAM*> m_streams;
};

struct PLAY_CASE {
    int m_channels;
    int m_rate;
    double m_seconds;
    int m_buffer_size;
};

void PrintTo(const PLAY_CASE& c, std::ostream* out)
{
    *out << c.m_channels << " channel(s), " << c.m_rate << " Hz, " << c.m_seconds << " s, buffer " << c.m_buffer_size;
}

class SoundPlaybackLength : public SoundPlayback, public ::testing::WithParamInterface<PLAY_CASE> {};

// A sound is heard whole, from a short effect inside one buffer to a track
// spread over many refills, and the stream ends by itself.
TEST_P(SoundPlaybackLength, IsHeardForItsWholeLengthThenEnds)
{
    const PLAY_CASE c = GetParam();
    KC_SOUND_STREAM* stream = make_stream(c.m_channels, c.m_rate, c.m_seconds);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->format(), c.m_channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16);
    EXPECT_EQ(stream->rate(), c.m_rate);
    stream->set_buffer_size(c.m_buffer_size);

    EXPECT_FALSE(stream->play());
    EXPECT_TRUE(stream->has_source());
    pump(c.m_seconds + 2.0, stream);

    EXPECT_FALSE(stream->is_playing());
    EXPECT_FALSE(stream->has_source());
    EXPECT_EQ(g_sound_source_count, 0);
    EXPECT_NEAR(heard_seconds(), c.m_seconds, 0.04);
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundPlaybackLength,
                         ::testing::Values(PLAY_CASE{1, 44100, 0.1, 48000},
                                           PLAY_CASE{2, 44100, 0.1, 48000},
                                           PLAY_CASE{2, 44100, 1.0, 48000},
                                           PLAY_CASE{1, 22050, 0.6, 10024}),
                         [](const ::testing::TestParamInfo<PLAY_CASE>& info) {
                             const PLAY_CASE& c = info.param;
                             return std::to_string(c.m_channels) + "ch_" + std::to_string(c.m_rate) + "Hz_" +
                                    std::to_string(static_cast<int>(c.m_seconds * 1000)) + "ms_buffer" +
                                    std::to_string(c.m_buffer_size);
                         });

TEST_F(SoundPlayback, PlayWhilePlayingChangesNothingAndStopThenPlayStartsOver)
{
    KC_SOUND_STREAM* stream = make_stream(2, 44100, 0.3);
    ASSERT_NE(stream, nullptr);
    EXPECT_FALSE(stream->play());
    pump(0.1);
    EXPECT_TRUE(stream->play());
    EXPECT_TRUE(stream->is_playing());
    EXPECT_EQ(g_sound_source_count, 1);

    stream->stop();
    EXPECT_FALSE(stream->is_playing());
    EXPECT_EQ(g_sound_source_count, 0);
    EXPECT_FALSE(stream->play());
    pump(2.0, stream);
    EXPECT_FALSE(stream->is_playing());
    // About 0.1 s of the first start, then the whole 0.3 s again.
    EXPECT_NEAR(heard_seconds(), 0.4, 0.05);
}

TEST_F(SoundPlayback, SeventeenthStreamHasNoSourceButPlaysUntilStopped)
{
    // One file for all, encoded once and long enough that no sound ends
    // while the test runs, however busy the machine.
    const std::vector<unsigned char> bytes = make_sine_ogg(1, 22050, 4.0);
    std::vector<KC_SOUND_STREAM*> streams;
    for (int i = 0; i <= KC_MAX_SOUND_SOURCES; ++i) {
        streams.push_back(add_stream(bytes));
        ASSERT_NE(streams.back(), nullptr);
        streams.back()->play();
    }
    KC_SOUND_STREAM* last = streams.back();
    EXPECT_EQ(g_sound_source_count, KC_MAX_SOUND_SOURCES);
    EXPECT_TRUE(streams.front()->has_source());
    EXPECT_FALSE(last->has_source());
    EXPECT_TRUE(last->is_playing());
    EXPECT_TRUE(last->play());

    m_manager->update_streams();
    EXPECT_TRUE(last->is_playing());
    last->set_gain(0.5f);
    last->stop();
    EXPECT_FALSE(last->is_playing());

    // A freed source goes to the next play.
    streams.front()->stop();
    EXPECT_FALSE(last->play());
    EXPECT_TRUE(last->has_source());
    EXPECT_EQ(g_sound_source_count, KC_MAX_SOUND_SOURCES);
}

TEST_F(SoundPlayback, DestroyingAPlayingStreamGivesItsSourceBack)
{
    KC_SOUND_STREAM* stream = make_stream(2, 44100, 1.0);
    ASSERT_NE(stream, nullptr);
    stream->play();
    ASSERT_EQ(g_sound_source_count, 1);
    const size_t before = m_manager->stream_count();

    m_streams.clear();
    m_manager->destroy_stream(stream);
    EXPECT_EQ(m_manager->stream_count(), before - 1);
    EXPECT_EQ(g_sound_source_count, 0);
    m_manager->update_streams();

    // Not the manager's: left alone.
    KC_SOUND_STREAM foreign;
    m_manager->destroy_stream(&foreign);
    m_manager->destroy_stream(nullptr);
    EXPECT_EQ(m_manager->stream_count(), before - 1);
}

// The damaged setup header makes the first decode fail; decoding on would
// divide by zero inside libvorbis. The stream ends at once, also when played again.
TEST_F(SoundPlayback, StreamEndsAtItsFirstDecodeError)
{
    KC_SOUND_STREAM* stream = add_stream(fixture_bytes("ogg-fpe-res2_inverse.ogg"));
    ASSERT_NE(stream, nullptr);
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(stream->play());
        EXPECT_FALSE(stream->is_playing()) << round;
        EXPECT_FALSE(stream->has_source()) << round;
        pump(0.05);
        stream->stop();
    }
    EXPECT_EQ(g_sound_source_count, 0);
    EXPECT_EQ(heard_seconds(), 0.0);
}

// Mono 48 kHz chained to stereo 44.1 kHz: only the first part is heard, in its
// own format; the stereo part is never queued as mono.
TEST_F(SoundPlayback, ChainedPartInAnotherFormatEndsTheSound)
{
    KC_SOUND_STREAM* stream = add_stream(chained_ogg({{1, 48000, 0.3}, {2, 44100, 0.5}}));
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->format(), AL_FORMAT_MONO16);
    EXPECT_EQ(stream->rate(), 48000);
    stream->play();
    pump(3.0, stream);
    EXPECT_FALSE(stream->is_playing());
    EXPECT_NEAR(heard_seconds(), 0.3, 0.04);
}

} // namespace
