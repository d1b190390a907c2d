/*
 * Keeps the list of bots and deletes each one when it is done, when its chip goes or when the list
 * is cleared. The bot is deleted before its entry, because the entry owns the slot and target the
 * bot may still point to.
 */
#include "game/play/board_bots.h"

#include "engine/core/result.h"
#include "engine/kit/bot_base.h"

BOARD_BOTS::~BOARD_BOTS()
{
    clear();
}

void BOARD_BOTS::add(BOARD_BOT bot)
{
    m_list.push_back(std::move(bot));
}

void BOARD_BOTS::tick()
{
    for (size_t i = 0; i < m_list.size();) {
        // This reference points into the vector, so an end slot that added or dropped bots during
        // handle would leave it dangling.
        BOARD_BOT& bot = m_list[i];
        if (!bot.m_bot || bot.m_bot->handle(KEL::KC_MSG_TICK, 0, 0, 0, nullptr) == KEL::KC_RESULT_DONE) {
            delete bot.m_bot;
            // Erasing moves the next entry to index i, so i stays put.
            m_list.erase(m_list.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void BOARD_BOTS::clear()
{
    for (BOARD_BOT& bot : m_list)
        delete bot.m_bot;
    m_list.clear();
}

void BOARD_BOTS::drop_for(const CHIP* chip)
{
    for (size_t i = 0; i < m_list.size();) {
        if (m_list[i].m_chip == chip) {
            delete m_list[i].m_bot;
            m_list.erase(m_list.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}
