/*
 * Moves whole files between disk and strings and lists folders. Binary mode keeps the bytes as
 * they are on every platform. Callers get false after a message on stderr, and a failed read_file
 * or write_file may leave partial data behind.
 */
#include "tools/resgen/file_io.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

bool write_file(const std::string& path, const std::string& bytes)
{
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    // A bare file name has an empty parent, so there is no folder to make.
    if (!parent.empty())
        fs::create_directories(parent, ec);
    if (ec) {
        std::fprintf(stderr, "resgen: cannot make folder %s: %s\n", parent.c_str(), ec.message().c_str());
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a failed open, write or flush shows in the one test below.
    out.close();
    if (!out) {
        std::fprintf(stderr, "resgen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

bool read_file(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "resgen: cannot read %s\n", path.c_str());
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        std::fprintf(stderr, "resgen: cannot read %s\n", path.c_str());
        return false;
    }
    return true;
}

// Appends to names, then sorts the whole vector, earlier entries included.
bool list_files(const std::string& folder, std::vector<std::string>& names)
{
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        std::fprintf(stderr, "resgen: cannot list %s: %s\n", folder.c_str(), ec.message().c_str());
        return false;
    }
    for (const fs::directory_entry& entry : it)
        if (entry.is_regular_file())
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return true;
}
