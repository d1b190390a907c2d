#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/resources/repository.h"
#include "engine/resources/resource.h"

namespace KEL {

// Every file the program reads, found by name: the files directly in the
// Resources folder first, then the registered folders and zip archives in
// registration order. Main thread only.
//
// Keys: a bare file name ("loading_screen.xml"), or a registered path, one
// space and a name ("XML/config loading_screen.xml"). A key whose path part
// is no registered path is looked up whole; two or more spaces never match.
//
// engine_start makes the one manager: g_resource_manager = new KC_RESOURCE_MANAGER().
// Textures and sound streams made from its entries: engine/media/media_cache.h.
class KC_RESOURCE_MANAGER {
public:
    // Over g_paths' Resources folder (KC_PATHS::instance()).
    KC_RESOURCE_MANAGER();
    // Over any folder (tests); the path may end in "/" or not.
    explicit KC_RESOURCE_MANAGER(const std::string& resources_folder);
    KC_RESOURCE_MANAGER(const KC_RESOURCE_MANAGER&) = delete;
    KC_RESOURCE_MANAGER& operator=(const KC_RESOURCE_MANAGER&) = delete;
    // The game's manager lives for the whole run; tests end theirs, which
    // frees everything it still holds.
    ~KC_RESOURCE_MANAGER();

    KC_RESOURCE_MAP m_main_entries;
    std::vector<KC_REPOSITORY*> m_repositories;   // registration order

    const std::string& resources_folder() const { return m_resources_folder; }

    // Registration. A null path: -1; an empty path scans the Resources folder.
    int register_repository(const char* path, const char* name);
    // 1 when the Resources folder holds files, 0 when none.
    int scan_main_folder();
    // 1 registered; -1 missing, empty, or neither a folder nor a zip archive;
    // KC_RESULT_SKIPPED when already registered with the same number of files.
    int add_repository(const std::string& path, const std::string& name);

    // Lookup.
    KC_RESOURCE* get(const char* key) const;
    KC_RESOURCE* find(std::string_view file_name) const;
    KC_REPOSITORY* find_repository(std::string_view path) const;
    KC_RESOURCE* find_by_object(const void* object) const;

    // A counted take: each success adds one reference that the holder gives
    // back. Textures and sound streams are taken through the media cache.
    pugi::xml_document* get_xml_document(const char* key);

    // Drops one reference of the entry holding the object, when it is of the
    // kind; nothing is freed until a purge. False when no entry of the kind
    // holds the object or it holds no reference.
    bool drop_reference(const void* object, KC_RESOURCE_KIND kind);
    bool release_xml_document(pugi::xml_document* document);

    // Frees everything unreferenced: every repository in registration order,
    // then the Resources folder's files. The number of entries freed or empty.
    int purge_resources();
    int purge_main_folder();

private:
    void store_entries(KC_RESOURCE_MAP& entries, const std::vector<std::string>& names,
                       const std::string& container, const std::string& password) const;
    // Bare names resolve through one hash lookup: each name maps to the entry
    // that wins the lookup order. Keys view the entries' own names.
    void rebuild_index();

    std::unordered_map<std::string_view, KC_RESOURCE*> m_index;

    std::string m_resources_folder;   // ends in "/"
};

extern KC_RESOURCE_MANAGER* g_resource_manager;

// The game's calls, on g_resource_manager (-1 / 0 / null when there is none).
int register_repository(const char* path, const char* name);
int purge_resources();

} // namespace KEL
