#define OV_EXCLUDE_STATIC_CALLBACKS
#include "engine/sound/sound_stream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "engine/core/result.h"
#include "engine/sound/sound_manager.h"

namespace KEL {

int g_sound_source_count = 0;

namespace {
constexpr int KC_SAMPLE_BYTES = 2;
}

KC_SOUND_STREAM::~KC_SOUND_STREAM()
{
    stop();
    close_decoder();
    delete[] m_pcm;
}

void KC_SOUND_STREAM::close_decoder()
{
    if (!m_decoder)
        return;
    ov_clear(m_decoder);
    delete m_decoder;
    m_decoder = nullptr;
}

size_t KC_SOUND_STREAM::ogg_read(void* destination, size_t size, size_t count, void* stream)
{
    auto* self = static_cast<KC_SOUND_STREAM*>(stream);
    const size_t left = self->m_size - self->m_position;
    size_t n = left;
    if (size != 0 && count <= left / size)
        n = size * count;
    std::memcpy(destination, self->m_data + self->m_position, n);
    self->m_position += n;
    return n;
}

int KC_SOUND_STREAM::ogg_seek(void* stream, int64_t offset, int whence)
{
    auto* self = static_cast<KC_SOUND_STREAM*>(stream);
    int64_t base = 0;
    if (whence == SEEK_CUR)
        base = static_cast<int64_t>(self->m_position);
    else if (whence == SEEK_END)
        base = static_cast<int64_t>(self->m_size);
    else if (whence != SEEK_SET)
        return -1;
    // The offsets come from the file: never step outside the bytes.
    if (offset < -base || offset > static_cast<int64_t>(self->m_size) - base)
        return -1;
    self->m_position = static_cast<size_t>(base + offset);
    return 0;
}

long KC_SOUND_STREAM::ogg_tell(void* stream)
{
    return static_cast<long>(static_cast<KC_SOUND_STREAM*>(stream)->m_position);
}

int KC_SOUND_STREAM::open(const unsigned char* data, size_t size)
{
    if (m_decoder || !data || size == 0)
        return KC_RESULT_BAD_STREAM;
    m_data = data;
    m_size = size;
    m_position = 0;
    m_decoder = new OggVorbis_File;
    // The close callback stays empty: the bytes are not the stream's.
    const ov_callbacks callbacks = {ogg_read, ogg_seek, nullptr, ogg_tell};
    if (ov_open_callbacks(this, m_decoder, nullptr, 0, callbacks) < 0) {
        delete m_decoder;
        m_decoder = nullptr;
        return KC_RESULT_BAD_STREAM;
    }
    const vorbis_info* info = ov_info(m_decoder, 0);
    // Other channel counts would play as noise in a stereo buffer.
    if (!info || info->channels < 1 || info->channels > 2 || info->rate <= 0) {
        close_decoder();
        return KC_RESULT_BAD_STREAM;
    }
    m_channels = info->channels;
    m_format = m_channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    m_rate = static_cast<int>(info->rate);
    // Opening a chained file can leave the decoder at the start of its last
    // part, not its first.
    rewind();
    m_buffer_size = KC_PCM_CAPACITY;
    m_pcm = new unsigned char[KC_PCM_CAPACITY];

    std::lock_guard<std::recursive_mutex> lock(g_sound_lock);
    m_context = alcGetCurrentContext();
    if (m_context)
        alGetError();
    return KC_RESULT_OK;
}

void KC_SOUND_STREAM::set_buffer_size(int bytes)
{
    std::lock_guard<std::recursive_mutex> lock(g_sound_lock);
    // At least one stereo frame, so every refill moves on.
    m_buffer_size = std::clamp(bytes, 2 * KC_SAMPLE_BYTES, static_cast<int>(KC_PCM_CAPACITY));
}

bool KC_SOUND_STREAM::has_source() const
{
    std::lock_guard<std::recursive_mutex> lock(g_sound_lock);
    return m_source != 0;
}

void KC_SOUND_STREAM::rewind()
{
    m_other_format = false;
    if (m_decoder && ov_pcm_tell(m_decoder) != 0)
        ov_pcm_seek(m_decoder, 0);
}

bool KC_SOUND_STREAM::has_stream_format(int link) const
{
    const vorbis_info* info = ov_info(m_decoder, link);
    return info && info->channels == m_channels && info->rate == m_rate;
}

int KC_SOUND_STREAM::decode()
{
    if (!m_decoder || m_other_format)
        return 0;
    // Whole sample frames only: the decoder cannot fill a smaller gap, and
    // OpenAL takes no partial frames.
    const int frame = m_channels * KC_SAMPLE_BYTES;
    const int limit = m_buffer_size - m_buffer_size % frame;
    int total = 0;
    while (limit - total >= frame) {
        int link = 0;
        const long n = ov_read(m_decoder, reinterpret_cast<char*>(m_pcm + total), limit - total,
                               0, KC_SAMPLE_BYTES, 1, &link);
        if (n < 0) {
            // Decoding past a damaged packet can divide by zero inside
            // libvorbis: the stream ends here for good.
            close_decoder();
            return static_cast<int>(n);
        }
        if (n == 0)
            break;
        // A chained part in another format would be queued at the wrong
        // channel count and rate: the sound ends where it begins.
        if (!has_stream_format(link)) {
            m_other_format = true;
            break;
        }
        total += static_cast<int>(n);
    }
    return total;
}

int KC_SOUND_STREAM::fill_buffer(ALuint buffer)
{
    const int n = decode();
    if (n <= 0)
        return n;
    alBufferData(buffer, m_format, m_pcm, n, m_rate);
    // A buffer without its data must not be queued: it would replay old sound.
    return alGetError() == AL_NO_ERROR ? n : -1;
}

bool KC_SOUND_STREAM::al_failed()
{
    if (alGetError() == AL_NO_ERROR)
        return false;
    stop();
    return true;
}

bool KC_SOUND_STREAM::play()
{
    if (!m_context)
        return false;
    std::lock_guard<std::recursive_mutex> lock(g_sound_lock);
    if (m_playing)
        return true;
    m_playing = true;
    m_draining = false;
    if (g_sound_source_count >= KC_MAX_SOUND_SOURCES)
        return false;

    alGetError();
    alGenSources(1, &m_source);
    if (alGetError() != AL_NO_ERROR) {
        m_source = 0;
        stop();
        return false;
    }
    ++g_sound_source_count;
    alGenBuffers(2, m_buffers);
    if (al_failed())
        return false;

    // Both buffers get their data before they are queued: OpenAL rejects an
    // empty buffer behind a full one.
    int queued = 0;
    for (ALuint buffer : m_buffers) {
        const int n = fill_buffer(buffer);
        if (n < 0) {
            stop();
            return false;
        }
        if (n == 0) {
            m_draining = true;
            break;
        }
        alSourceQueueBuffers(m_source, 1, &buffer);
        ++queued;
    }
    if (queued == 0) {
        stop();
        return false;
    }
    alSourcePlay(m_source);
    al_failed();
    return false;
}

void KC_SOUND_STREAM::stop()
{
    if (!m_context)
        return;
    std::lock_guard<std::recursive_mutex> lock(g_sound_lock);
    // Also a stream that never got a source ends here.
    m_playing = false;
    m_draining = false;
    if (!m_source)
        return;
    rewind();
    alSourceStop(m_source);
    alDeleteSources(1, &m_source);
    m_source = 0;
    --g_sound_source_count;
    alDeleteBuffers(2, m_buffers);
    m_buffers[0] = m_buffers[1] = 0;
    alGetError();
}

void KC_SOUND_STREAM::set_gain(float gain)
{
    std::lock_guard<std::recursive_mutex> lock(g_sound_lock);
    if (!m_source)
        return;
    alGetError();
    alSourcef(m_source, AL_GAIN, gain);
    alGetError();
}

void KC_SOUND_STREAM::update()
{
    std::lock_guard<std::recursive_mutex> lock(g_sound_lock);
    if (!m_context || !m_source || !m_playing)
        return;
    // The error state is the context's: start clean so only this stream's
    // calls are judged.
    alGetError();
    ALint state = 0;
    ALint processed = 0;
    alGetSourcei(m_source, AL_SOURCE_STATE, &state);
    alGetSourcei(m_source, AL_BUFFERS_PROCESSED, &processed);
    if (al_failed())
        return;

    // Every played buffer is refilled, so a source that ran dry restarts on
    // fresh data only and never replays an old buffer.
    int refilled = 0;
    for (int i = 0; i < processed && !m_draining; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_source, 1, &buffer);
        if (al_failed())
            return;
        const int n = fill_buffer(buffer);
        if (n < 0) {
            stop();
            return;
        }
        if (n == 0) {
            m_draining = true;
        } else {
            alSourceQueueBuffers(m_source, 1, &buffer);
            if (al_failed())
                return;
            ++refilled;
        }
    }

    if (state == AL_PLAYING)
        return;
    // The source has played everything that was queued before this pass.
    if (refilled == 0) {
        stop();
        return;
    }
    alSourcePlay(m_source);
    al_failed();
}

} // namespace KEL
