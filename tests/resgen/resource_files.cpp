/*
 * Gives the tests one way to list and read files of the generated tree, whether a folder is a real
 * directory or a zip archive. Listing and reading try the directory first, then the archive
 * signature, and otherwise give an empty list or false. Archives are opened anew on each call, so
 * nothing is kept between calls.
 */
#include "tests/resgen/resource_files.h"

#include "engine/resources/zip_archive.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace fs = std::filesystem;

namespace {

std::string full_path(const std::string& folder)
{
    return std::string(KEL_TEST_RESOURCES) + "/" + folder;
}

} // namespace

// Goes by the first three bytes, not by the name. A directory, a missing file or one shorter than
// three bytes makes the read fail and gives false.
bool is_archive(const std::string& folder)
{
    std::ifstream in(full_path(folder), std::ios::binary);
    char signature[3] = {};
    return in.read(signature, 3) && signature[0] == 'P' && signature[1] == 'K' && signature[2] == 3;
}

std::vector<std::string> list_folder(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    // With an error code passed in, a missing path gives false here instead of throwing.
    if (fs::is_directory(full_path(folder), ec)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(full_path(folder), ec))
            if (entry.is_regular_file())
                names.push_back(entry.path().filename().string());
    } else if (is_archive(folder)) {
        KEL::KC_ZIP_ARCHIVE archive(full_path(folder));
        archive.list(names);
    }
    // Directory order is unspecified, so sorting makes the result the same on each run.
    std::sort(names.begin(), names.end());
    return names;
}

// Leaves bytes untouched unless it returns true.
bool read_tree_file(const std::string& folder, const std::string& name, std::string& bytes)
{
    std::error_code ec;
    if (fs::is_directory(full_path(folder), ec)) {
        std::ifstream in(full_path(folder) + "/" + name, std::ios::binary);
        if (!in)
            return false;
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return true;
    }
    if (!is_archive(folder))
        return false;
    KEL::KC_ZIP_ARCHIVE archive(full_path(folder));
    std::unique_ptr<unsigned char[]> data;
    size_t size = 0;
    // Only a result of 1 counts as success; the other codes all become false here.
    if (archive.read(name, KEL_REPOSITORY_PASSWORD, data, size) != 1)
        return false;
    bytes.assign(reinterpret_cast<const char*>(data.get()), size);
    return true;
}

bool load_tree_xml(const std::string& folder, const std::string& name, pugi::xml_document& doc)
{
    std::string bytes;
    // load_buffer makes its own copy, so the document outlives the local bytes. The last test
    // turns away a document without nodes.
    return read_tree_file(folder, name, bytes) && doc.load_buffer(bytes.data(), bytes.size()) && doc.first_child();
}
