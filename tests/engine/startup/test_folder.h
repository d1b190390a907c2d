#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

// Makes a folder of the test's own (below the private XDG_DATA_HOME the test
// runner gives every program) and enters it: the start-up makes "Resources"
// there and changes into it.
inline void enter_test_folder(const std::string& name)
{
    const char* home = std::getenv("XDG_DATA_HOME");
    std::filesystem::path folder =
        (home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path()) / name;
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
}
