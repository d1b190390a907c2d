/*
 * Reads files back from a test's temporary folder and packs them into archives by running the zip
 * program as a child process. The caller waits for that process, so the archive is complete when a
 * call succeeds.
 */
#include "resource_tree.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

// An empty folder path stays empty; adding "/" would make the root of the file system the tree's
// root.
RESOURCE_TREE::RESOURCE_TREE() : m_root(m_folder.path().empty() ? std::string() : m_folder.path() + "/") {}

std::string RESOURCE_TREE::read(const std::string& relative) const
{
    std::ifstream file(path(relative), std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

bool RESOURCE_TREE::zip(const std::string& archive, const std::string& folder,
                        const std::vector<std::string>& files, const std::string& password, bool stored,
                        bool zip64) const
{
    std::vector<std::string> arguments = {KEL_ZIP_PROGRAM, "-q", "-X"};
    if (stored)
        arguments.push_back("-0");
    if (zip64)
        arguments.push_back("-fz");
    if (!password.empty()) {
        arguments.push_back("-P");
        arguments.push_back(password);
    }
    arguments.push_back(path(archive));
    arguments.insert(arguments.end(), files.begin(), files.end());
    std::vector<char*> argv;
    // These pointers lead into the strings, so arguments must not change after this loop.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string from = path(folder);
    // The child starts inside the folder, so the names in files are relative to it and are stored
    // that way.
    posix_spawn_file_actions_addchdir_np(&actions, from.c_str());
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
