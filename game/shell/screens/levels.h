#pragma once

struct LEVELS_SCREEN_STATE {
};
