#pragma once
#include <atomic>
#include <thread>
#include <vector>

namespace KEL {

// One engine thread. Records are never freed.
struct KC_THREAD {
    std::thread m_handle;
    int (*m_function)(void*) = nullptr;
    void* m_argument = nullptr;
    std::atomic<bool> m_stop{false};
};

// The engine threads that are running.
extern std::vector<KC_THREAD*> g_thread_list;

// Starts the streaming thread: every 10 ms one refill pass over the sound
// manager's streams (skipped without a device), until stop_thread.
KC_THREAD* start_thread();

// Asks the thread to end and waits for it, so that exit-time destructors
// never free a stream the thread is still refilling. Null does nothing.
void stop_thread(KC_THREAD* thread);

// argument: the thread's own record, whose stop flag ends the loop.
int sound_stream_thread(void* argument);

} // namespace KEL
