/*
 * Opens a web link and starts a program, both named by the edition's settings, when the game
 * exits. Each goes the same way: an empty setting means nothing to do, resolve_edition_file ties
 * the value to an existing file under the start folder, and the outcome goes to KEL::open_url or
 * KEL::start_program. The link takes one more step, as read_shortcut_url first extracts its
 * address. run_exit_launcher ignores both results, so a refused link does not hold back the
 * program.
 */
#include "game/shell/exit_launcher.h"

#include "engine/platform/process.h"
#include "engine/resources/paths.h"
#include "game/profile/mahjong_consts.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// A shortcut is a few lines; anything bigger is not one.
constexpr std::uintmax_t MAX_SHORTCUT_SIZE = 64 * 1024;

std::string lower(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "\r" is in the set because the shortcut is read in binary mode, where getline leaves it at the
// end of CRLF lines.
std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool is_web_address(const std::string& url)
{
    const std::string scheme = lower(url.substr(0, url.find(':') + 1));
    if ((scheme != "http:" && scheme != "https:") || url.compare(scheme.size(), 2, "//") != 0)
        return false;
    if (url.size() <= scheme.size() + 2)
        return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

// Compares whole path components, so "/opt/game2" is not inside "/opt/game", and the folder itself
// does not count. Both paths must be canonical, as ".." would be compared as an ordinary name.
bool inside(const fs::path& folder, const fs::path& path)
{
    auto [folder_end, path_end] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folder_end == folder.end() && path_end != path.end();
}

} // namespace

std::string resolve_edition_file(const std::string& start_folder, const std::string& value)
{
    // An absolute value would replace the folder in folder / value, so it is refused up front.
    if (value.empty() || value.front() == '/')
        return std::string();
    std::error_code error;
    const fs::path folder = fs::canonical(start_folder, error);
    if (error)
        return std::string();
    const fs::path file = fs::canonical(folder / value, error);
    if (error || !inside(folder, file) || !fs::is_regular_file(file, error))
        return std::string();
    return file.string();
}

std::string read_shortcut_url(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > MAX_SHORTCUT_SIZE)
        return std::string();
    std::ifstream file(path, std::ios::binary);
    bool in_section = false;
    std::string line;
    while (std::getline(file, line)) {
        line = trimmed(line);
        if (!line.empty() && line.front() == '[') {
            // Any other section header clears the flag again, so a "URL=" line there is passed
            // over.
            in_section = lower(line) == "[internetshortcut]";
            continue;
        }
        const size_t equals = line.find('=');
        if (!in_section || equals == std::string::npos || lower(trimmed(line.substr(0, equals))) != "url")
            continue;
        const std::string url = trimmed(line.substr(equals + 1));
        // The first URL line of the section decides; if its address is refused, no later line is
        // tried.
        return is_web_address(url) ? url : std::string();
    }
    return std::string();
}

EXIT_LAUNCH_RESULT open_edition_url(const MAHJONG_CONSTS& consts, const std::string& start_folder)
{
    if (consts.url_file.empty())
        return LAUNCH_NOTHING;
    const std::string file = resolve_edition_file(start_folder, consts.url_file);
    const std::string url = file.empty() ? std::string() : read_shortcut_url(file);
    if (url.empty())
        return LAUNCH_REFUSED;
    return KEL::open_url(url) > 0 ? LAUNCH_STARTED : LAUNCH_REFUSED;
}

EXIT_LAUNCH_RESULT run_edition_program(const MAHJONG_CONSTS& consts, const std::string& start_folder)
{
    if (consts.exe_file.empty())
        return LAUNCH_NOTHING;
    const std::string file = resolve_edition_file(start_folder, consts.exe_file);
    if (file.empty() || access(file.c_str(), X_OK) != 0)
        return LAUNCH_REFUSED;
    return KEL::start_program(file) > 0 ? LAUNCH_STARTED : LAUNCH_REFUSED;
}

void run_exit_launcher()
{
    const MAHJONG_CONSTS& consts = get_consts();
    const std::string& start_folder = KEL::KC_PATHS::instance()->m_start_folder;
    open_edition_url(consts, start_folder);
    run_edition_program(consts, start_folder);
}
