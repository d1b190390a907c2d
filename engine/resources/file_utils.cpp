/*
 * Wraps the file system for the engine: making, emptying, deleting and listing paths, finding the
 * user's folders and replacing a file in one step. The file system calls take an error code, so
 * their failures come back in the return value and not as exceptions. Listing and deleting look at
 * a symbolic link itself, not at its target, and delete_path depends on list_directory sorting
 * links with the files.
 */
#include "engine/resources/file_utils.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "engine/resources/zip_archive.h"

namespace fs = std::filesystem;

namespace KEL {

namespace {

std::string forward_slashes(const char* path)
{
    std::string text = path;
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

// A link whose target is gone still counts as existing, so that delete_path can remove it.
bool exists_no_follow(const std::string& path)
{
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

bool matches_extension(const std::string& name, const char* extension)
{
    std::string wanted = extension ? extension : "*";
    if (wanted == "*")
        return true;
    // The dot is part of the test: for "png", "a.png" matches and "apng" does not. Case matters.
    const std::string suffix = "." + wanted;
    return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool write_all(int descriptor, const void* data, size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // One call may take fewer bytes than asked, so the loop goes on from where it stopped.
        const ssize_t written = ::write(descriptor, bytes, size);
        if (written < 0)
            return false;
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

} // namespace

bool make_directories(const char* path)
{
    if (!path || !*path)
        return false;
    const std::string target = forward_slashes(path);
    std::error_code error;
    if (fs::exists(target, error))
        return true;
    // A false result can just mean that no folder was newly made, so the answer comes from looking
    // at the path afterwards.
    fs::create_directories(target, error);
    return fs::is_directory(target, error);
}

bool truncate_file(const char* path)
{
    if (!path)
        return false;
    const std::string target = forward_slashes(path);
    const size_t slash = target.rfind('/');
    if (slash == std::string::npos)
        return false;
    // A path right below the root has no folder to make.
    if (slash > 0 && !make_directories(target.substr(0, slash).c_str()))
        return false;
    const int descriptor = ::open(target.c_str(), O_RDWR | O_TRUNC | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
}

bool delete_path(const char* path)
{
    if (!path || !exists_no_follow(path))
        return false;
    std::error_code error;
    // A link is removed itself, never followed into what it points at.
    if (!fs::is_directory(fs::symlink_status(path, error)))
        return fs::remove(path, error);
    for (KC_LIST_MODE mode : {LIST_FOLDERS, LIST_FILES}) {
        // The names are collected before anything in them is deleted, so the folder is not being
        // read while it changes. A link to a folder comes up in the second pass, and only the link
        // goes.
        std::vector<std::string> names;
        list_directory(path, names, mode, "*");
        for (const std::string& name : names) {
            if (!delete_path((std::string(path) + "/" + name).c_str()))
                return false;
        }
    }
    fs::remove(path, error);
    return true;
}

const char* get_current_directory()
{
    // The returned pointer is good until the next call, which rewrites this string.
    static std::string current;
    std::error_code error;
    current = fs::current_path(error).generic_string();
    return current.c_str();
}

const char* get_user_data_folder()
{
    static std::string folder;
    const char* data_home = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (data_home && *data_home)
        folder = data_home;
    else if (home && *home)
        folder = std::string(home) + "/.local/share";
    else
        return nullptr;
    return folder.c_str();
}

int get_file_signature(const char* path)
{
    if (!path)
        return -1;
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return -1;
    // Takes up to three bytes, lowest first: 01 02 03 gives 0x030201. A newline or the end of the
    // file stops the reading and leaves the higher bytes 0.
    uint32_t value = 0;
    for (int i = 0; i < 3; ++i) {
        const int byte = std::fgetc(file);
        if (byte == EOF)
            break;
        value |= static_cast<uint32_t>(byte) << (8 * i);
        if (byte == '\n')
            break;
    }
    std::fclose(file);
    return value == static_cast<uint32_t>(KC_ZIP_SIGNATURE) ? KC_ZIP_SIGNATURE : 0;
}

int list_zip_entries(const char* path, std::vector<std::string>& names)
{
    if (!path)
        return -1;
    KC_ZIP_ARCHIVE archive(path);
    return archive.list(names);
}

int list_directory(const char* folder, std::vector<std::string>& names, KC_LIST_MODE mode,
                   const char* extension)
{
    if (!folder)
        return -1;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error)
        return -1;
    // Kept apart from names so that entries already there are not sorted in with the new ones. The
    // count returned covers the new entries alone.
    std::vector<std::string> found;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error)
            return -1;
        const fs::file_status status = it->symlink_status(error);
        const bool is_folder = fs::is_directory(status);
        if ((mode == LIST_FOLDERS) != is_folder)
            continue;
        const std::string name = it->path().filename().string();
        if (matches_extension(name, extension))
            found.push_back(name);
    }
    // Directory order differs between file systems; name order does not.
    std::sort(found.begin(), found.end());
    names.insert(names.end(), found.begin(), found.end());
    return static_cast<int>(found.size());
}

bool save_file_safely(const char* path, const void* data, size_t size)
{
    if (!path || (!data && size > 0))
        return false;
    // The temporary file lies beside the target, so the rename stays within one file system and
    // replaces the old file in one step. mkstemp overwrites the six X in place, and the string
    // then holds the real name.
    std::string temporary = std::string(path) + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0)
        return false;
    // The bytes must reach the disk before the rename puts them under the final name.
    bool saved = write_all(descriptor, data, size) && ::fsync(descriptor) == 0;
    // close stands first in the expression so that the descriptor is closed even after a failed
    // write.
    saved = ::close(descriptor) == 0 && saved;
    saved = saved && std::rename(temporary.c_str(), path) == 0;
    if (!saved)
        ::unlink(temporary.c_str());
    return saved;
}

} // namespace KEL
