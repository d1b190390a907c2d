/*
 * Ticks the queued bots that pass the level filter and deletes each one that reports it is done.
 * While walking, update counts neighbours that are out of priority order, and sorts only at the
 * end of a full pass.
 */
#include "engine/kit/bot_manager.h"

#include <algorithm>

#include "engine/core/result.h"
#include "engine/kit/bot_base.h"

namespace KEL {

KC_BOT_MANAGER::~KC_BOT_MANAGER()
{
    for (KC_BASE* bot : m_queue)
        delete bot;
}

void KC_BOT_MANAGER::add(KC_BASE* bot)
{
    // create() answers null when memory runs out; such a bot is simply not queued.
    if (bot)
        m_queue.push_back(bot);
}

bool KC_BOT_MANAGER::priority_greater(const KC_BASE* a, const KC_BASE* b)
{
    // Strict, as std::sort requires: equal priorities compare false both ways.
    return a && b && a->m_priority > b->m_priority;
}

bool KC_BOT_MANAGER::passes_filter(const KC_BASE* bot) const
{
    switch (m_filter_mode) {
    case KC_BOT_FILTER_AT_MOST:
        return bot->m_level <= m_level;
    case KC_BOT_FILTER_EQUAL:
        return bot->m_level == m_level;
    case KC_BOT_FILTER_AT_LEAST:
        return bot->m_level >= m_level;
    case KC_BOT_FILTER_NOT_EQUAL:
        return bot->m_level != m_level;
    default:
        return true;
    }
}

int KC_BOT_MANAGER::update()
{
    if (m_queue.empty())
        return 0;
    m_current = nullptr;
    // Walks by index and reads the size again each time, so a bot may add others during its tick.
    for (size_t i = 0; i < m_queue.size();) {
        m_previous = m_current ? m_current : m_queue[i];
        m_current = m_queue[i];
        if (m_current->m_priority > m_previous->m_priority && m_out_of_order < UINT8_MAX)
            ++m_out_of_order;
        if (!passes_filter(m_current)) {
            ++i;
            continue;
        }
        const int result = m_current->handle(KC_MSG_TICK, 0, 0, 0, nullptr);
        if (result == KC_RESULT_DONE) {
            // The next bot moves into this index.
            delete m_current;
            // Keeps m_previous from taking the deleted bot on the next round.
            m_current = nullptr;
            m_queue.erase(m_queue.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Leaves before the sort; the count is kept, so a later full pass still sorts.
        if (result == KC_RESULT_STOP)
            return KC_RESULT_STOP;
        ++i;
    }
    if (m_out_of_order >= 1)
        std::sort(m_queue.begin(), m_queue.end(), priority_greater);
    m_out_of_order = 0;
    return 0;
}

} // namespace KEL
