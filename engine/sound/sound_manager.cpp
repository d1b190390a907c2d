/*
 * Owns the OpenAL device and context and keeps the list of streams that each refill pass walks.
 * open_device comes before create_stream when sound is wanted, because a stream picks up the
 * current context as it opens. The list is touched only under g_sound_lock, which the streams take
 * as well.
 */
#include "engine/sound/sound_manager.h"

#include <AL/al.h>

#include <algorithm>

#include "engine/core/result.h"

namespace KEL {

std::recursive_mutex g_sound_lock;
KC_SOUND_MANAGER* g_sound_manager = nullptr;

namespace {
// The listener never moves.
constexpr ALfloat KC_LISTENER_POSITION[3] = {1.0f, 1.0f, 1.0f};
constexpr ALfloat KC_LISTENER_VELOCITY[3] = {0.0f, 0.0f, 0.0f};
// Facing vector, then up vector.
constexpr ALfloat KC_LISTENER_ORIENTATION[6] = {1.0f, 1.0f, 2.0f, 0.0f, 0.0f, 0.0f};
}

KC_SOUND_MANAGER::KC_SOUND_MANAGER()
{
    g_sound_manager = this;
}

int KC_SOUND_MANAGER::open_device()
{
    // A second call keeps the open device and its context.
    if (m_device)
        return KC_RESULT_OK;
    m_device = alcOpenDevice(nullptr);
    if (!m_device)
        return KC_RESULT_FAIL;
    m_context = alcCreateContext(m_device, nullptr);
    // A device without a context plays nothing: the game then runs silent.
    if (!m_context) {
        alcCloseDevice(m_device);
        m_device = nullptr;
        return KC_RESULT_FAIL;
    }
    alcMakeContextCurrent(m_context);
    alListenerfv(AL_POSITION, KC_LISTENER_POSITION);
    alListenerfv(AL_VELOCITY, KC_LISTENER_VELOCITY);
    alListenerfv(AL_ORIENTATION, KC_LISTENER_ORIENTATION);
    return KC_RESULT_OK;
}

void KC_SOUND_MANAGER::close_device()
{
    std::lock_guard<std::recursive_mutex> lock(g_sound_lock);
    if (!m_device)
        return;
    // The order matters: a context is released before it is destroyed, and a device closes only
    // once its contexts are gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(m_context);
    alcCloseDevice(m_device);
    m_context = nullptr;
    m_device = nullptr;
}

KC_SOUND_STREAM* KC_SOUND_MANAGER::create_stream(const unsigned char* data, size_t size)
{
    auto* stream = new KC_SOUND_STREAM;
    // The stream joins the list only once it is open, so a refill pass never meets a half-made
    // one.
    if (stream->open(data, size) != KC_RESULT_OK) {
        delete stream;
        return nullptr;
    }
    std::lock_guard<std::recursive_mutex> lock(g_sound_lock);
    m_streams.push_back(stream);
    return stream;
}

void KC_SOUND_MANAGER::destroy_stream(KC_SOUND_STREAM* stream)
{
    std::lock_guard<std::recursive_mutex> lock(g_sound_lock);
    // Compares pointers without following them, so null or an unknown stream is simply not found.
    auto it = std::find(m_streams.begin(), m_streams.end(), stream);
    if (it == m_streams.end())
        return;
    m_streams.erase(it);
    // The destructor's stop takes the sound lock again, which works because the lock is recursive.
    delete stream;
}

size_t KC_SOUND_MANAGER::stream_count() const
{
    std::lock_guard<std::recursive_mutex> lock(g_sound_lock);
    return m_streams.size();
}

void KC_SOUND_MANAGER::update_streams()
{
    // Held for the whole pass, so no other thread can add or free a stream while the list is
    // walked.
    std::lock_guard<std::recursive_mutex> lock(g_sound_lock);
    for (KC_SOUND_STREAM* stream : m_streams)
        stream->update();
}

} // namespace KEL
