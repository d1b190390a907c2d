#pragma once
#include <AL/alc.h>
#include <cstddef>
#include <mutex>
#include <vector>

#include "engine/sound/sound_stream.h"

namespace KEL {

// Guards the stream list and every change of a stream's source, buffers and
// playing state. Recursive, so a stop may run inside a play or a refill pass.
extern std::recursive_mutex g_sound_lock;

// The OpenAL device and context and every sound stream of the run.
class KC_SOUND_MANAGER {
public:
    // Publishes itself through g_sound_manager.
    KC_SOUND_MANAGER();

    // 1, or -1 when there is no sound device (the game then runs silent).
    int open_device();
    bool has_device() const { return m_device != nullptr; }
    // Lets the device go. Streams still alive keep working as silent ones.
    void close_device();

    // A stream over the caller's Ogg bytes, which stay alive until
    // destroy_stream; null when they are not Ogg Vorbis.
    KC_SOUND_STREAM* create_stream(const unsigned char* data, size_t size);
    // Under the sound lock: takes the stream off the list the streaming thread
    // walks, then frees it. A stream that is not this manager's is left alone.
    void destroy_stream(KC_SOUND_STREAM* stream);
    size_t stream_count() const;

    // One refill pass over every stream, under the sound lock.
    void update_streams();

private:
    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    std::vector<KC_SOUND_STREAM*> m_streams;
};

extern KC_SOUND_MANAGER* g_sound_manager;

} // namespace KEL
