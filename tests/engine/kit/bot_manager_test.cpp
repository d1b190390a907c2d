/*
 * Drives the bot manager with scripted bots and reads two things afterwards: the shared log, which
 * shows who ticked and in what order, and the queue, which shows who is left and how it is sorted.
 * The bots are handed over with new and not deleted by the tests. The log is declared before the
 * manager, so it outlives the bots that hold a reference to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/kit/bot_base.h"
#include "engine/kit/bot_manager.h"

using namespace KEL;

namespace {

// Records its ticks into a shared log and answers a scripted result.
class SCRIPTED_BOT : public KC_BASE {
public:
    SCRIPTED_BOT(std::vector<std::string>& log, const char* name, float priority, int result = 0, int level = 1)
        : m_log(log), m_result(result)
    {
        m_name = name;
        m_priority = priority;
        m_level = static_cast<uint8_t>(level);
    }
    // Other messages are not logged but get the same scripted answer.
    int handle(int message, intptr_t, intptr_t, intptr_t, void*) override
    {
        if (message == KC_MSG_TICK)
            m_log.push_back(m_name);
        return m_result;
    }
    std::vector<std::string>& m_log;
    int m_result;
};

// Reads the queue in its present order, which after a pass can differ from the order of the ticks
// in the log.
std::vector<std::string> queue_names(const KC_BOT_MANAGER& manager)
{
    std::vector<std::string> names;
    for (const KC_BASE* bot : manager.m_queue)
        names.push_back(bot->m_name);
    return names;
}

} // namespace

// The pass runs in the order of adding, and sorting comes after it. Priorities 1, 5, 3 then become
// 5, 3, 1, which is b, c, a, and the count goes back to 0.
TEST(BotManager, SortsByPriorityAfterAnOutOfOrderPass)
{
    std::vector<std::string> log;
    KC_BOT_MANAGER manager;
    manager.add(new SCRIPTED_BOT(log, "a", 1));
    manager.add(new SCRIPTED_BOT(log, "b", 5));
    manager.add(new SCRIPTED_BOT(log, "c", 3));
    EXPECT_EQ(manager.update(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(queue_names(manager), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(manager.m_out_of_order, 0);
}

// The priorities already fall from 9 to 7, so no sorting can hide a bot skipped when "done" leaves
// the queue in the middle of the pass.
TEST(BotManager, DoneBotIsDeletedAndTheNextStillTicks)
{
    std::vector<std::string> log;
    KC_BOT_MANAGER manager;
    manager.add(new SCRIPTED_BOT(log, "a", 9));
    manager.add(new SCRIPTED_BOT(log, "done", 8, KC_RESULT_DONE));
    manager.add(new SCRIPTED_BOT(log, "c", 7));
    EXPECT_EQ(manager.update(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "done", "c"}));
    EXPECT_EQ(queue_names(manager), (std::vector<std::string>{"a", "c"}));
}

// Bot c never ticks and the queue stays unsorted. The count of 1 comes from priority 5 following
// priority 1, and it is kept since the pass did not finish.
TEST(BotManager, StopEndsThePassAndKeepsTheCount)
{
    std::vector<std::string> log;
    KC_BOT_MANAGER manager;
    manager.add(new SCRIPTED_BOT(log, "a", 1));
    manager.add(new SCRIPTED_BOT(log, "stop", 5, KC_RESULT_STOP));
    manager.add(new SCRIPTED_BOT(log, "c", 3));
    EXPECT_EQ(manager.update(), KC_RESULT_STOP);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "stop"}));
    EXPECT_EQ(queue_names(manager), (std::vector<std::string>{"a", "stop", "c"}));
    EXPECT_EQ(manager.m_out_of_order, 1);
}

// The manager's level is 2 and the bots have 1, 2 and 3, so each comparison picks a different
// group. Modes 4 and 0 name no comparison and let all three tick.
TEST(BotManager, FilterModesPickBotsByLevel)
{
    const struct {
        int mode;
        std::vector<std::string> ticked;
    } cases[] = {
        {KC_BOT_FILTER_AT_MOST, {"l1", "l2"}}, {KC_BOT_FILTER_EQUAL, {"l2"}},
        {KC_BOT_FILTER_AT_LEAST, {"l2", "l3"}}, {KC_BOT_FILTER_NOT_EQUAL, {"l1", "l3"}},
        {4, {"l1", "l2", "l3"}}, {0, {"l1", "l2", "l3"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> log;
        KC_BOT_MANAGER manager;
        manager.m_level = 2;
        manager.m_filter_mode = c.mode;
        // Equal priorities keep sorting out of the result, so the log follows the order of adding.
        manager.add(new SCRIPTED_BOT(log, "l1", 0, 0, 1));
        manager.add(new SCRIPTED_BOT(log, "l2", 0, 0, 2));
        manager.add(new SCRIPTED_BOT(log, "l3", 0, 0, 3));
        manager.update();
        EXPECT_EQ(log, c.ticked) << "mode " << c.mode;
    }
}

TEST(BotManager, DefaultsAndEmptyQueue)
{
    KC_BOT_MANAGER manager;
    EXPECT_EQ(manager.m_level, 1);
    EXPECT_EQ(manager.m_filter_mode, KC_BOT_FILTER_AT_LEAST);
    EXPECT_EQ(manager.update(), 0);
    manager.add(nullptr); // a failed create() is not queued
    EXPECT_TRUE(manager.m_queue.empty());
}

// A null on either side answers false, so a null never ranks above a bot or below one.
TEST(BotManager, PriorityGreaterNeedsBothBots)
{
    std::vector<std::string> log;
    SCRIPTED_BOT high(log, "h", 2);
    SCRIPTED_BOT low(log, "l", 1);
    EXPECT_TRUE(KC_BOT_MANAGER::priority_greater(&high, &low));
    EXPECT_FALSE(KC_BOT_MANAGER::priority_greater(&low, &high));
    EXPECT_FALSE(KC_BOT_MANAGER::priority_greater(&high, nullptr));
    EXPECT_FALSE(KC_BOT_MANAGER::priority_greater(nullptr, &low));
}
