#pragma once
#include <string>

namespace KEL {

// The start folder and the Resources folder below it, which becomes the
// current folder. Built on first use; all paths use "/" and end in "/".
class KC_PATHS {
public:
    static KC_PATHS* instance();

    std::string m_start_folder;       // current folder at start + "/"
    std::string m_resources_folder;   // m_start_folder + "Resources/"
    std::string m_current_folder;     // after set-up: the Resources folder

    // Takes the current folder, makes Resources when missing (reporting
    // through g_engine_message and g_on_engine_message when that fails) and
    // changes into it.
    void init();
};

extern KC_PATHS* g_paths;

} // namespace KEL
