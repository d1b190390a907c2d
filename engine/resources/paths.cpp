/*
 * Works out the engine's folders once and makes the Resources folder the current one. The first
 * call of instance runs init, which sets g_paths as its last step.
 */
#include "engine/resources/paths.h"

#include <filesystem>
#include <system_error>

#include "engine/core/globals.h"
#include "engine/resources/file_utils.h"

namespace KEL {

KC_PATHS* g_paths = nullptr;

KC_PATHS* KC_PATHS::instance()
{
    static KC_PATHS paths;
    // A local static is initialised once, so the comma expression runs init on the first call
    // only.
    static const bool ready = (paths.init(), true);
    (void)ready;
    return &paths;
}

void KC_PATHS::init()
{
    // This must be read before current_path changes the folder below.
    const std::string start = get_current_directory();
    m_start_folder = start + "/";
    m_resources_folder = m_start_folder + "Resources/";
    std::error_code error;
    if (!std::filesystem::exists(m_resources_folder, error) && !make_directories(m_resources_folder.c_str())) {
        g_engine_message = "Cant create \"Resources\"directory";
        call_slot(g_on_engine_message);
    }
    std::filesystem::current_path(m_resources_folder, error);
    m_current_folder = m_resources_folder;
    g_paths = this;
}

} // namespace KEL
