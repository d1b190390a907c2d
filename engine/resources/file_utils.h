#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace KEL {

// Zip archives start with these three bytes: "P", "K", 3.
constexpr int KC_ZIP_SIGNATURE = 0x00034B50;

enum KC_LIST_MODE {
    LIST_FILES = 0,
    LIST_FOLDERS = 1,
};

// File helpers; paths are absolute or relative to the current folder.

// Deletes a file, or a folder with everything in it. False for a null or missing path.
bool delete_path(const char* path);
// Makes the parent folders and empties an existing file; false when the file does not exist.
bool truncate_file(const char* path);
// Creates every missing folder of the path; true when the path exists afterwards.
bool make_directories(const char* path);
// The current folder with "/" separators (no trailing "/"); the text is the engine's.
const char* get_current_directory();
// $XDG_DATA_HOME, else $HOME/.local/share; null when neither is set. The text is the engine's.
const char* get_user_data_folder();
// KC_ZIP_SIGNATURE for a zip archive, 0 for any other file, -1 when it cannot be opened.
int get_file_signature(const char* path);
// Appends the names of a zip archive's entries in archive order; -1 when it cannot be read.
int list_zip_entries(const char* path, std::vector<std::string>& names);
// Appends the names of the plain files or sub-folders of a folder matching
// "*." + extension ("*" matches every name); no recursion. -1 when it cannot be read.
int list_directory(const char* folder, std::vector<std::string>& names, KC_LIST_MODE mode,
                   const char* extension);
// Writes a temporary file beside the target, flushes it to disk and renames
// it over the target, so a failed save never loses the old file.
bool save_file_safely(const char* path, const void* data, size_t size);

} // namespace KEL
