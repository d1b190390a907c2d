/*
 * Registers folders and zip archives below the Resources folder and finds their files by key.
 * Registering lists the names, stores one unloaded entry for each and rebuilds m_index, which
 * serves keys without a repository path. Documents are handed out with a reference count that
 * release_xml_document lowers, and purging frees what nobody references. The free functions at the
 * end forward to g_resource_manager.
 */
#include "engine/resources/resource_manager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/globals.h"
#include "engine/core/result.h"
#include "engine/resources/file_utils.h"
#include "engine/resources/paths.h"

namespace fs = std::filesystem;

namespace KEL {

KC_RESOURCE_MANAGER* g_resource_manager = nullptr;

KC_RESOURCE_MANAGER::KC_RESOURCE_MANAGER()
    : KC_RESOURCE_MANAGER(KC_PATHS::instance()->m_resources_folder)
{
}

KC_RESOURCE_MANAGER::KC_RESOURCE_MANAGER(const std::string& resources_folder)
    : m_resources_folder(resources_folder)
{
    // Full paths are built by plain joining, so the folder has to end in a slash.
    if (m_resources_folder.empty() || m_resources_folder.back() != '/')
        m_resources_folder += '/';
}

KC_RESOURCE_MANAGER::~KC_RESOURCE_MANAGER()
{
    auto free_all = [](KC_RESOURCE_MAP& entries) {
        for (auto& [name, entry] : entries) {
            // release refuses an entry that still has references, so the count is cleared to free
            // the data anyway. Documents handed out earlier are gone once the manager is
            // destroyed.
            entry->m_ref_count = 0;
            entry->release();
            delete entry;
        }
    };
    for (KC_REPOSITORY* repository : m_repositories) {
        free_all(repository->m_entries);
        delete repository;
    }
    free_all(m_main_entries);
}

void KC_RESOURCE_MANAGER::store_entries(KC_RESOURCE_MAP& entries, const std::vector<std::string>& names,
                                        const std::string& container, const std::string& password) const
{
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        // A new name gets a null slot, and the reference lets the pointer be replaced inside the
        // map.
        KC_RESOURCE*& slot = entries[*name];
        // A replaced entry is deleted only when it held nothing anybody uses.
        if (slot && slot->release())
            delete slot;
        // Only the names are stored now; the file itself is read when the entry is first used.
        slot = new KC_RESOURCE(m_resources_folder, *name, container, password);
    }
}

int KC_RESOURCE_MANAGER::register_repository(const char* path, const char* name)
{
    if (!path)
        return -1;
    // An empty path means the Resources folder itself, whose entries get no password, so name is
    // ignored.
    if (!*path)
        return scan_main_folder();
    return add_repository(path, name ? name : "");
}

int KC_RESOURCE_MANAGER::scan_main_folder()
{
    std::vector<std::string> names;
    list_directory(m_resources_folder.c_str(), names, LIST_FILES, "*");
    if (names.empty()) {
        g_engine_message = "Main repository is empty";
        call_slot(g_on_engine_message);
        return 0;
    }
    store_entries(m_main_entries, names, "", "");
    // store_entries may have deleted entries the index still points to, so the index must be
    // rebuilt before the next lookup.
    rebuild_index();
    call_slot(g_on_engine_message);
    return 1;
}

int KC_RESOURCE_MANAGER::add_repository(const std::string& path, const std::string& name)
{
    const std::string full = m_resources_folder + path;
    std::error_code error;
    const fs::file_status status = fs::status(full, error);
    std::vector<std::string> names;
    // A path that is missing, or a file without the zip signature, passes neither test and leaves
    // names empty, which ends in -1.
    if (fs::is_directory(status))
        list_directory(full.c_str(), names, LIST_FILES, "*");
    else if (fs::is_regular_file(status) && get_file_signature(full.c_str()) == KC_ZIP_SIGNATURE)
        list_zip_entries(full.c_str(), names);
    if (names.empty())
        return -1;

    KC_REPOSITORY* repository = find_repository(path);
    if (repository) {
        // Only the number of names is compared: a repository holding 5 entries is skipped when 5
        // names are listed, and stored again when there are 6.
        if (repository->m_entries.size() == names.size())
            return KC_RESULT_SKIPPED;
    } else {
        repository = new KC_REPOSITORY(path, name);
        m_repositories.push_back(repository);
    }
    store_entries(repository->m_entries, names, path, name);
    rebuild_index();
    return 1;
}

// A key is a bare file name or a repository path, one space and a file name. "XML/config
// items.xml" looks for items.xml in the repository registered as "XML/config". A key with two or
// more spaces finds nothing.
KC_RESOURCE* KC_RESOURCE_MANAGER::get(const char* key) const
{
    if (!key)
        return nullptr;
    const std::string_view text = key;
    const size_t spaces = static_cast<size_t>(std::count(text.begin(), text.end(), ' '));
    if (spaces == 0)
        return find(text);
    if (spaces > 1)
        return nullptr;
    const size_t space = text.find(' ');
    const KC_REPOSITORY* repository = find_repository(text.substr(0, space));
    // The space may belong to the file name: without a repository called "my", the key "my
    // file.xml" is looked up whole. Once the repository is known, a file it lacks gives null with
    // no search elsewhere.
    if (!repository)
        return find(text);
    const std::string_view file_name = text.substr(space + 1);
    return file_name.empty() ? nullptr : repository->find(file_name);
}

// When the main folder and a repository both have a.xml, the bare name leads to the main folder's
// entry, and the other is still reached through its repository path.
void KC_RESOURCE_MANAGER::rebuild_index()
{
    m_index.clear();
    // emplace keeps the first: the main folder, then the registration order.
    for (const auto& [name, entry] : m_main_entries)
        m_index.emplace(entry->m_file_name, entry);
    for (const KC_REPOSITORY* repository : m_repositories) {
        for (const auto& [name, entry] : repository->m_entries)
            m_index.emplace(entry->m_file_name, entry);
    }
}

KC_RESOURCE* KC_RESOURCE_MANAGER::find(std::string_view file_name) const
{
    const auto it = m_index.find(file_name);
    return it == m_index.end() ? nullptr : it->second;
}

KC_REPOSITORY* KC_RESOURCE_MANAGER::find_repository(std::string_view path) const
{
    for (KC_REPOSITORY* repository : m_repositories) {
        // The match is exact, so "XML/config/" does not find "XML/config".
        if (repository->m_path == path)
            return repository;
    }
    return nullptr;
}

KC_RESOURCE* KC_RESOURCE_MANAGER::find_by_object(const void* object) const
{
    if (KC_RESOURCE* entry = find_object_in(m_main_entries, object))
        return entry;
    for (const KC_REPOSITORY* repository : m_repositories) {
        if (KC_RESOURCE* entry = repository->find_by_object(object))
            return entry;
    }
    return nullptr;
}

pugi::xml_document* KC_RESOURCE_MANAGER::get_xml_document(const char* key)
{
    KC_RESOURCE* entry = get(key);
    pugi::xml_document* document = entry ? entry->get_xml() : nullptr;
    // Only a successful call counts, so each document received needs one release_xml_document,
    // even when several calls return the same pointer.
    if (document)
        ++entry->m_ref_count;
    return document;
}

bool KC_RESOURCE_MANAGER::drop_reference(const void* object, KC_RESOURCE_KIND kind)
{
    KC_RESOURCE* entry = find_by_object(object);
    // A count never goes below zero: a second release of one take would
    // otherwise let a purge free what another holder still uses.
    if (!entry || entry->m_kind != kind || entry->m_ref_count <= 0)
        return false;
    // Reaching zero frees nothing yet; the object stays loaded for reuse until a purge.
    --entry->m_ref_count;
    return true;
}

bool KC_RESOURCE_MANAGER::release_xml_document(pugi::xml_document* document)
{
    return drop_reference(document, RESOURCE_XML);
}

int KC_RESOURCE_MANAGER::purge_main_folder()
{
    return purge_entries(m_main_entries);
}

// Frees the data of every unreferenced entry but keeps the entries, so their keys still work and
// load the file again. Pointers taken without a reference, such as from get_xml on an entry, do
// not survive this.
int KC_RESOURCE_MANAGER::purge_resources()
{
    int released = 0;
    for (KC_REPOSITORY* repository : m_repositories)
        released += repository->purge();
    return released + purge_main_folder();
}

int register_repository(const char* path, const char* name)
{
    // Without a manager the answer is -1, the same as for a null path.
    return g_resource_manager ? g_resource_manager->register_repository(path, name) : -1;
}

int purge_resources()
{
    return g_resource_manager ? g_resource_manager->purge_resources() : 0;
}

} // namespace KEL
