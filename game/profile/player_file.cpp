/*
 * Reads, writes and repairs the player file on disk. At startup ensure_player_file parses the
 * file, moves a damaged one aside, rebuilds it from the backup or the default document, and then
 * creates the profile. Reading reports one of three states and leaves the document empty unless
 * the parse succeeded, so callers may go on without checking. Writing first keeps the present file
 * as a backup, then replaces it and last flushes the folder.
 */
#include "game/profile/player_file.h"

#include "game/profile/player.h"

#include "engine/resources/file_utils.h"
#include "engine/resources/resource_manager.h"

#include <pugixml.hpp>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool is_safe_folder_name(const std::string& name)
{
    // Each name must be a single folder below the user data folder, so separators and the two dot
    // names are refused.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
        && name.find('\\') == std::string::npos;
}

class STRING_WRITER : public pugi::xml_writer {
public:
    // Collects the whole document in memory, so that it can be handed to the file writer in one
    // piece.
    std::string m_text;
    void write(const void* data, size_t size) override { m_text.append(static_cast<const char*>(data), size); }
};

// Flushes the folder so that a rename survives a power cut.
void sync_folder(const fs::path& folder)
{
    // A bare file name has an empty parent path, which stands for the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Keeps the file that is about to be replaced as "<path>.bak".
void keep_backup(const fs::path& path)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return;
    fs::path backup = path.string() + ".bak";
    fs::path staged = path.string() + ".bak.tmp";
    // A leftover from an interrupted run would make the hard link fail.
    fs::remove(staged, ec);
    // The link shares the file's contents without copying them. This works because the player file
    // is replaced by a rename and not rewritten in place.
    fs::create_hard_link(path, staged, ec);
    // Falls back to a real copy where hard links are not possible. Errors in this function are
    // dropped: a failed backup does not stop the save.
    if (ec)
        fs::copy_file(path, staged, fs::copy_options::overwrite_existing, ec);
    // The old backup stays in place until the new one is complete.
    if (!ec)
        fs::rename(staged, backup, ec);
}

bool has_player(const pugi::xml_document& doc)
{
    return bool(doc.child("player"));
}

} // namespace

std::string player_file_path(const std::string& company_name, const std::string& folder_name)
{
    if (!is_safe_folder_name(company_name) || !is_safe_folder_name(folder_name))
        return std::string();
    const char* root = KEL::get_user_data_folder();
    if (!root)
        return std::string();
    return std::string(root) + "/" + company_name + "/" + folder_name + "/player.xml";
}

PLAYER_FILE_STATE read_player_document(const std::string& path, pugi::xml_document& doc)
{
    doc.reset();
    std::error_code ec;
    if (path.empty() || !fs::exists(path, ec))
        return PLAYER_FILE_MISSING;
    if (!fs::is_regular_file(path, ec))
        return PLAYER_FILE_DAMAGED;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return PLAYER_FILE_DAMAGED;
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return PLAYER_FILE_DAMAGED;
    std::string text = bytes.str();
    // An empty file counts as damaged and not as missing, so ensure_player_file tries the backup
    // for it.
    if (text.empty()) {
        doc.reset();
        return PLAYER_FILE_DAMAGED;
    }
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
    if (!result) {
        // A failed parse can leave part of a tree behind; load would take a player from it.
        doc.reset();
        return PLAYER_FILE_DAMAGED;
    }
    return PLAYER_FILE_OK;
}

int write_player_document(const std::string& path, const pugi::xml_document& doc)
{
    if (path.empty())
        return -1;
    STRING_WRITER writer;
    doc.save(writer, "\t", pugi::format_default, pugi::encoding_utf8);

    fs::path target(path);
    if (target.has_parent_path())
        KEL::make_directories(target.parent_path().c_str());
    // Must run before the save, while the path still holds the previous version.
    keep_backup(target);
    if (!KEL::save_file_safely(path.c_str(), writer.m_text.data(), writer.m_text.size()))
        return -1;
    sync_folder(target.parent_path());
    return 1;
}

bool load_default_player_document(pugi::xml_document& doc)
{
    doc.reset();
    KEL::KC_RESOURCE_MANAGER* resources = KEL::g_resource_manager;
    pugi::xml_document* defaults = resources ? resources->get_xml_document("default_player.xml") : nullptr;
    if (!defaults)
        return false;
    // Makes a deep copy, so the manager's document can be released straight after.
    doc.reset(*defaults);
    resources->release_xml_document(defaults);
    return true;
}

int keep_damaged_player_file(const std::string& path)
{
    std::error_code ec;
    // Replaces a file kept under that name from earlier damage.
    fs::rename(path, path + ".damaged", ec);
    return ec ? -1 : 1;
}

MAHJONG_PLAYER* ensure_player_file(const std::string& path)
{
    pugi::xml_document doc;
    PLAYER_FILE_STATE state = read_player_document(path, doc);
    if (state == PLAYER_FILE_DAMAGED) {
        std::fprintf(stderr, "The player file %s is damaged; it is kept as %s.damaged.\n", path.c_str(), path.c_str());
        keep_damaged_player_file(path);
    }
    // A file that parses but has no player is rebuilt too, though from the defaults: the backup is
    // used only after damage.
    if (state != PLAYER_FILE_OK || !has_player(doc)) {
        // Profiles lost to damage come back from the last good version.
        pugi::xml_document backup;
        std::string backup_path = path + ".bak";
        if (state == PLAYER_FILE_DAMAGED && read_player_document(backup_path, backup) == PLAYER_FILE_OK
            && has_player(backup)) {
            // With the damaged file moved away, keep_backup finds nothing at the path and the good
            // backup stays as it is.
            write_player_document(path, backup);
        } else if (load_default_player_document(doc)) {
            write_player_document(path, doc);
        } else {
            std::fprintf(stderr, "default_player.xml is missing or damaged; profiles start without packs and ranks.\n");
        }
    }
    // The caller owns the profile. The empty name selects the last player recorded in the file.
    return new MAHJONG_PLAYER(std::wstring(), path);
}
