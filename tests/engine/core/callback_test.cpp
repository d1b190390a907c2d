/*
 * Checks that call_slot passes the stored user data and call_slot_with its own argument, and that
 * both answer their last argument when there is no function.
 */
#include "engine/core/callback.h"

#include <gtest/gtest.h>

using namespace KEL;

namespace {
int twice(intptr_t v) { return int(v * 2); }
}

TEST(Callback, EmptySlotsCallNothing)
{
    KC_CALLBACK no_function;
    EXPECT_EQ(call_slot(nullptr, 7), 7);
    EXPECT_EQ(call_slot(&no_function, 7), 7);
    EXPECT_EQ(call_slot_with(&no_function, 3, -1), -1);
}

TEST(Callback, SlotPassesItsUserDataOrTheArgument)
{
    KC_CALLBACK slot;
    slot.m_function = twice;
    slot.m_user_data = 21;
    EXPECT_EQ(call_slot(&slot), 42);
    EXPECT_EQ(call_slot_with(&slot, 5), 10);
}
