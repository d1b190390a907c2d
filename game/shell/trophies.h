#pragma once

// The event of check_trophies that asks for the experience check.
constexpr int TROPHY_CHECK_XP = 47;
