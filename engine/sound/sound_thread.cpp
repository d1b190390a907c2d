/*
 * Runs sound refills on a thread of their own. start_thread makes a record that carries the
 * function, its argument, the stop flag and the handle. The new thread enters through
 * thread_entry, which runs the function and takes the record off the list once it returns.
 * stop_thread works through the same record, and g_thread_list changes only under
 * g_thread_list_lock.
 */
#include "engine/sound/sound_thread.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <mutex>

#include "engine/sound/sound_manager.h"

namespace KEL {

std::vector<KC_THREAD*> g_thread_list;

namespace {

std::mutex g_thread_list_lock;

// The highest priority an ordinary thread may ask for; without the right to
// raise it the thread simply keeps the normal one.
void raise_priority()
{
    // Linux keeps the nice value per thread, so the kernel's thread id limits the change to the
    // calling thread.
    const auto tid = static_cast<id_t>(syscall(SYS_gettid));
    setpriority(PRIO_PROCESS, tid, -10);
}

int thread_entry(KC_THREAD* record)
{
    const int result = record->m_function(record->m_argument);
    std::lock_guard<std::mutex> lock(g_thread_list_lock);
    g_thread_list.erase(std::remove(g_thread_list.begin(), g_thread_list.end(), record),
                        g_thread_list.end());
    return result;
}

} // namespace

int sound_stream_thread(void* argument)
{
    auto* self = static_cast<KC_THREAD*>(argument);
    raise_priority();
    while (!self->m_stop) {
        KC_SOUND_MANAGER* manager = g_sound_manager;
        if (manager && manager->has_device())
            manager->update_streams();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

KC_THREAD* start_thread()
{
    auto* record = new KC_THREAD;
    record->m_function = sound_stream_thread;
    record->m_argument = record;
    // Held until m_handle is assigned, so even a function that returns at once cannot take its
    // record off the list before then.
    std::lock_guard<std::mutex> lock(g_thread_list_lock);
    g_thread_list.push_back(record);
    record->m_handle = std::thread(thread_entry, record);
    return record;
}

void stop_thread(KC_THREAD* thread)
{
    if (!thread)
        return;
    // The loop tests the flag after its pass and its 10 ms sleep, so the join lasts about that
    // long. The caller must not hold g_thread_list_lock, which thread_entry takes on its way out.
    thread->m_stop = true;
    if (thread->m_handle.joinable())
        thread->m_handle.join();
}

} // namespace KEL
