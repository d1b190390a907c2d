#pragma once
#include <memory>

#include "engine/kit/transform.h"

namespace KEL {
class KC_BOT_BLOB;
class KC_SPRITE;
} // namespace KEL

// The result panel of a won level: its stars light one after the other with
// a pulse for the tasks met.
struct LEVEL_RESULT_STATE {
    LEVEL_RESULT_STATE();
    ~LEVEL_RESULT_STATE();
    LEVEL_RESULT_STATE(const LEVEL_RESULT_STATE&) = delete;
    LEVEL_RESULT_STATE& operator=(const LEVEL_RESULT_STATE&) = delete;

    KEL::KC_SPRITE* m_result_panel = nullptr;
    KEL::KC_TRANSFORM m_star_transforms[3];
    std::unique_ptr<KEL::KC_BOT_BLOB> m_star_pulse;
    // 1 while the first star pulses, 2 or 3 once the pulse has moved on.
    int m_stage = 1;
    // Worked out by the draw, read by the update.
    bool m_task_met[2] = {false, false};
};
