#pragma once

struct LEVEL_RESULT_STATE {
};
