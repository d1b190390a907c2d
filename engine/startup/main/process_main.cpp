// The process entry. Linked into the game's executable only, so test programs
// keep their own main.
#include "engine/startup/app_entry.h"

namespace {

const int g_app_main_registered = KEL::register_app_main(app_main);

} // namespace

int main(int, char**)
{
    (void)g_app_main_registered;
    return KEL::process_exit_status(KEL::run_app_main());
}
