#pragma once
#include <thread>
#include <vector>

namespace KEL {

// One engine thread. Records are never freed: the streaming thread runs
// until the process ends.
struct KC_THREAD {
    std::thread m_handle;
    int (*m_function)(void*) = nullptr;
    void* m_argument = nullptr;
};

// The engine threads that are running.
extern std::vector<KC_THREAD*> g_thread_list;

// Starts the streaming thread: every 10 ms one refill pass over the sound
// manager's streams (skipped without a device). It never returns.
KC_THREAD* start_thread();

int sound_stream_thread(void* argument);

} // namespace KEL
