#pragma once
#include <AL/al.h>
#include <AL/alc.h>
#include <atomic>
#include <cstddef>
#include <cstdint>

struct OggVorbis_File;

namespace KEL {

// Sources held by all streams together; guarded by g_sound_lock.
extern int g_sound_source_count;
constexpr int KC_MAX_SOUND_SOURCES = 16;

// One Ogg Vorbis sound decoded from memory into two alternating OpenAL buffers
// queued on one source. Made by KC_SOUND_MANAGER::create_stream; the Ogg bytes
// belong to the caller and must outlive the stream.
class KC_SOUND_STREAM {
public:
    static constexpr int KC_PCM_CAPACITY = 48000;

    KC_SOUND_STREAM() = default;
    ~KC_SOUND_STREAM();
    KC_SOUND_STREAM(const KC_SOUND_STREAM&) = delete;
    KC_SOUND_STREAM& operator=(const KC_SOUND_STREAM&) = delete;

    // 1, or KC_RESULT_BAD_STREAM when the bytes are no mono or stereo Ogg Vorbis.
    int open(const unsigned char* data, size_t size);

    // Starts from the current decoder position (the start after open or stop).
    // True when the stream was already playing; then nothing changes. A
    // decoder error, here or in a later refill, stops the stream.
    bool play();
    // Gives the source back, rewinds to the start and clears the playing flag.
    void stop();
    // Gain of the current source; without a source nothing happens (a new
    // source starts at 1.0, so set it after every play).
    void set_gain(float gain);
    // Set from play until stop or until everything queued has been heard.
    bool is_playing() const { return m_playing.load(); }

    // Bytes decoded into one buffer at each refill: 4 to KC_PCM_CAPACITY,
    // used in whole sample frames.
    void set_buffer_size(int bytes);
    int buffer_size() const { return m_buffer_size; }

    ALenum format() const { return m_format; }
    int rate() const { return m_rate; }
    bool has_source() const;

    // One refill pass; the streaming thread calls it with g_sound_lock held.
    void update();
    // Decodes up to buffer_size() bytes into the decode buffer: bytes decoded,
    // 0 at the end of the data, negative on a decoder error. A decoder error
    // ends the stream (every later decode answers 0, also after a rewind), as
    // does a chained part whose channels or rate differ from the first part's.
    int decode();
    const unsigned char* pcm() const { return m_pcm; }
    // Back to the first sample.
    void rewind();

private:
    int fill_buffer(ALuint buffer);
    void close_decoder();
    // The chained part `link` has the channels and rate of the stream.
    bool has_stream_format(int link) const;
    bool al_failed();

    static size_t ogg_read(void* destination, size_t size, size_t count, void* stream);
    static int ogg_seek(void* stream, int64_t offset, int whence);
    static long ogg_tell(void* stream);

    int m_buffer_size = KC_PCM_CAPACITY;
    OggVorbis_File* m_decoder = nullptr;
    unsigned char* m_pcm = nullptr;
    const unsigned char* m_data = nullptr;
    size_t m_size = 0;
    size_t m_position = 0;
    ALenum m_format = 0;
    int m_channels = 0;
    int m_rate = 0;
    ALuint m_source = 0;
    ALuint m_buffers[2] = {0, 0};
    std::atomic<bool> m_playing{false};
    // The decoder has reached the end: nothing more is queued, and the stream
    // ends once the source has played what it holds.
    bool m_draining = false;
    // The decoder reached a part in another format; rewinding clears it.
    bool m_other_format = false;
    ALCcontext* m_context = nullptr;
};

} // namespace KEL
