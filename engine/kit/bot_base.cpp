/*
 * Gives a bot its name and the common starting priority.
 */
#include "engine/kit/bot_base.h"

namespace KEL {

void KC_BASE::set_bot_identity(const char* name)
{
    m_name = name;
    m_second_flag = 0;
    m_priority = KC_BOT_PRIORITY;
}

} // namespace KEL
