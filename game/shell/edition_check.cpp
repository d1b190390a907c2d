/*
 * Stops the start with a message when a required launcher file is absent. The check itself works
 * on the values it is given, while check_editions_at_start supplies the live constants, folder and
 * message box.
 */
#include "game/shell/edition_check.h"

#include "engine/platform/message_box.h"
#include "engine/resources/paths.h"
#include "game/profile/mahjong_consts.h"

#include <filesystem>
#include <system_error>

namespace {

const char* const CORRUPTED_TEXT = "Some files are corrupted, please reinstall the game.";

// Anything at all (file or folder) counts; an empty value names the start
// folder itself.
bool exists_below(const std::string& start_folder, const std::string& value)
{
    // The error code keeps exists from throwing, so a failed lookup counts as a missing file. The
    // two parts are joined without a separator, so start_folder must bring its own.
    std::error_code error;
    return std::filesystem::exists(start_folder + value, error);
}

} // namespace

bool check_edition_files(const MAHJONG_CONSTS& consts, const std::string& start_folder, KEL::KC_MESSAGE_BOX& box)
{
    if (!consts.run_if_exe_lost && !exists_below(start_folder, consts.exe_file)) {
        box.show(KEL::KC_MESSAGE_BOX_ERROR, "Error command file corrupted", CORRUPTED_TEXT);
        return false;
    }
    if (!consts.run_if_url_lost && !exists_below(start_folder, consts.url_file)) {
        box.show(KEL::KC_MESSAGE_BOX_ERROR, "Error url file corrupted", CORRUPTED_TEXT);
        return false;
    }
    return true;
}

bool check_editions_at_start()
{
    const MAHJONG_CONSTS& consts = get_consts();
    // The message box is dereferenced here, so the engine must have created it before the init
    // calls this.
    return check_edition_files(consts, KEL::KC_PATHS::instance()->m_start_folder, *KEL::g_message_box);
}
