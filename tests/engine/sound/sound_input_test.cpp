// Damaged sound data, a missing sound device and the streaming thread, each
// in a process of its own: OpenAL reads its drivers once per process.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/result.h"
#include "engine/sound/sound_manager.h"
#include "engine/sound/sound_thread.h"
#include "tests/engine/sound/sound_fixtures.h"
#include "tests/support/test_ogg.h"

using namespace KEL;
using namespace KEL_TEST;

namespace {

std::vector<unsigned char> cut(std::vector<unsigned char> bytes, size_t size)
{
    bytes.resize(size);
    return bytes;
}

TEST(SoundInput, BytesThatAreNoMonoOrStereoVorbisAreRefused)
{
    const std::vector<unsigned char> good = make_sine_ogg(2, 44100, 0.2);
    const std::vector<unsigned char> garbage(4000, 0x5a);
    const std::vector<unsigned char> cases[] = {
        {},
        garbage,
        cut(good, 30),                       // inside the first header page
        make_sine_ogg(6, 44100, 0.1),        // six channels
    };
    KC_SOUND_STREAM empty_data;
    EXPECT_EQ(empty_data.open(nullptr, 100), KC_RESULT_BAD_STREAM);
    for (const auto& bytes : cases) {
        KC_SOUND_STREAM stream;
        EXPECT_EQ(stream.open(bytes.data(), bytes.size()), KC_RESULT_BAD_STREAM) << bytes.size();
    }
    KC_SOUND_MANAGER manager;
    EXPECT_EQ(manager.create_stream(garbage.data(), garbage.size()), nullptr);
    EXPECT_EQ(manager.stream_count(), 0u);
}

// A file cut anywhere is refused, or decodes no more than it holds and ends.
TEST(SoundInput, TruncatedFileIsRefusedOrEnds)
{
    const std::vector<unsigned char> whole = make_sine_ogg(2, 44100, 1.0);
    const long whole_bytes = 44100 * 4;
    for (size_t size : {whole.size() * 3 / 10, whole.size() / 2, whole.size() * 9 / 10, whole.size() - 1}) {
        const std::vector<unsigned char> bytes = cut(whole, size);
        KC_SOUND_STREAM stream;
        const int opened = stream.open(bytes.data(), bytes.size());
        if (opened != KC_RESULT_OK) {
            EXPECT_EQ(opened, KC_RESULT_BAD_STREAM);
            continue;
        }
        long total = 0;
        int calls = 0;
        for (int n = stream.decode(); n != 0 && calls < 100; n = stream.decode(), ++calls)
            total += n > 0 ? n : 0;
        EXPECT_LT(calls, 100) << size;
        EXPECT_LE(total, whole_bytes) << size;
    }
}

TEST(SoundInput, DecodeBufferSizeKeepsWholeFrames)
{
    const std::vector<unsigned char> bytes = make_sine_ogg(2, 44100, 0.5);
    KC_SOUND_STREAM stream;
    ASSERT_EQ(stream.open(bytes.data(), bytes.size()), KC_RESULT_OK);
    EXPECT_EQ(stream.buffer_size(), KC_SOUND_STREAM::KC_PCM_CAPACITY);
    stream.set_buffer_size(10025);
    EXPECT_EQ(stream.decode(), 10024);
    stream.set_buffer_size(1 << 20);
    EXPECT_EQ(stream.buffer_size(), KC_SOUND_STREAM::KC_PCM_CAPACITY);
    stream.set_buffer_size(3);
    EXPECT_EQ(stream.decode(), 4);
}

// A decoder error ends the stream for good: nothing is decoded after it, not
// even after a rewind.
TEST(SoundInput, DecodeErrorEndsTheStream)
{
    const std::vector<unsigned char> bytes = fixture_bytes("ogg-fpe-res2_inverse.ogg");
    ASSERT_FALSE(bytes.empty());
    KC_SOUND_STREAM stream;
    ASSERT_EQ(stream.open(bytes.data(), bytes.size()), KC_RESULT_OK);
    EXPECT_LT(stream.decode(), 0);
    EXPECT_EQ(stream.decode(), 0);
    stream.rewind();
    EXPECT_EQ(stream.decode(), 0);
}

int decoded_bytes(KC_SOUND_STREAM& stream)
{
    int total = 0;
    for (int n = stream.decode(), calls = 0; n > 0 && calls < 1000; n = stream.decode(), ++calls)
        total += n;
    return total;
}

// Each part of a chained file is judged by its own format: parts like the
// first play on, the first part that differs ends the sound, and a rewind
// starts from the first part again.
TEST(SoundInput, ChainedPartsDecodeWhileTheirFormatHolds)
{
    struct CHAIN_CASE {
        std::vector<OGG_PART> parts;
        int bytes;
    };
    const CHAIN_CASE cases[] = {
        {{{1, 48000, 0.3}, {2, 44100, 0.3}}, 14400 * 2},
        {{{2, 44100, 0.2}, {1, 44100, 0.2}}, 8820 * 4},
        {{{2, 44100, 0.2}, {2, 22050, 0.2}}, 8820 * 4},
        {{{1, 48000, 0.2}, {1, 48000, 0.1}, {2, 48000, 0.1}}, (9600 + 4800) * 2},
    };
    for (const CHAIN_CASE& test : cases) {
        const std::vector<unsigned char> bytes = chained_ogg(test.parts);
        KC_SOUND_STREAM stream;
        ASSERT_EQ(stream.open(bytes.data(), bytes.size()), KC_RESULT_OK);
        EXPECT_EQ(stream.format(), test.parts[0].m_channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16);
        EXPECT_EQ(stream.rate(), test.parts[0].m_rate);
        EXPECT_EQ(decoded_bytes(stream), test.bytes) << test.parts.size() << " parts";
        stream.rewind();
        EXPECT_EQ(decoded_bytes(stream), test.bytes) << "after a rewind";
    }
}

// Runs the body in a fresh process on the given OpenAL driver; it passes
// when the body answers 0.
void expect_alone(const char* driver, int (*body)(KC_SOUND_MANAGER& manager, int opened))
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", driver, 1);
            auto* manager = new KC_SOUND_MANAGER;
            const int opened = manager->open_device();
            std::exit(body(*manager, opened));
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(SoundInput, WithoutADeviceEverythingIsSilentAndHarmless)
{
    expect_alone("nonexistent", [](KC_SOUND_MANAGER& manager, int opened) {
        if (opened != KC_RESULT_FAIL || manager.has_device())
            return 1;
        start_thread();
        const std::vector<unsigned char> bytes = make_sine_ogg(2, 44100, 0.1);
        KC_SOUND_STREAM* stream = manager.create_stream(bytes.data(), bytes.size());
        if (!stream)
            return 2;
        if (stream->play() || stream->is_playing() || stream->has_source())
            return 3;
        stream->set_gain(0.5f);
        stream->stop();
        manager.update_streams();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        manager.destroy_stream(stream);
        return manager.stream_count() == 0 ? 0 : 4;
    });
}

// The thread alone keeps a sound going and ends it, and stops when asked, so
// nothing refills a stream while exit-time destructors free it.
TEST(SoundThread, StreamsASoundToItsEnd)
{
    expect_alone("null", [](KC_SOUND_MANAGER& manager, int opened) {
        if (opened != KC_RESULT_OK)
            return 1;
        KC_THREAD* thread = start_thread();
        if (!thread || g_thread_list.size() != 1 || g_thread_list[0] != thread)
            return 2;
        const std::vector<unsigned char> bytes = make_sine_ogg(2, 44100, 0.6);
        KC_SOUND_STREAM* stream = manager.create_stream(bytes.data(), bytes.size());
        stream->set_buffer_size(10024);
        stream->play();
        const auto start = std::chrono::steady_clock::now();
        while (stream->is_playing() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (stream->is_playing() || g_sound_source_count != 0)
            return 3;
        if (seconds <= 0.5)
            return 4;
        stop_thread(thread);
        return g_thread_list.empty() && !thread->m_handle.joinable() ? 0 : 5;
    });
}

} // namespace
