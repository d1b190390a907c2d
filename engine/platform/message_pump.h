#pragma once

namespace KEL {

// Takes every queued SDL event into g_input and the slots (keys, buttons,
// mouse, text, focus, close). Once per paced update; always returns 0.
int pump_messages();

} // namespace KEL
