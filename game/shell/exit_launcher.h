#pragma once
#include <string>

struct MAHJONG_CONSTS;

// What the exit launcher did with one file.
enum EXIT_LAUNCH_RESULT {
    LAUNCH_REFUSED = -1,   // the file is missing, outside the start folder or not fit to open
    LAUNCH_NOTHING = 0,    // the editions file names no file
    LAUNCH_STARTED = 1,
};

// The file a value of the editions file names: a relative path that stays
// inside the start folder (also through links) and names a regular file.
// Empty when the value names no such file.
std::string resolve_edition_file(const std::string& start_folder, const std::string& value);

// The address of an Internet-shortcut file ("[InternetShortcut]", "URL=");
// only http and https addresses are taken. Empty when there is none.
std::string read_shortcut_url(const std::string& path);

// At a normal exit: the web-link file's address goes to the desktop's opener,
// then the launcher program (an executable file) is started, both through
// KEL::g_process_spawner and never through a shell.
EXIT_LAUNCH_RESULT open_edition_url(const MAHJONG_CONSTS& consts, const std::string& start_folder);
EXIT_LAUNCH_RESULT run_edition_program(const MAHJONG_CONSTS& consts, const std::string& start_folder);

// The exit slot's launcher: the web link, then the program, from the
// engine's start folder.
void run_exit_launcher();
