#pragma once

struct PACKS_SCREEN_STATE {
};
