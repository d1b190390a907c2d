#pragma once
#include <map>
#include <string>

#include "engine/resources/resource.h"

namespace KEL {

// Ordered by name; string_view keys look up without a copy.
using KC_RESOURCE_MAP = std::map<std::string, KC_RESOURCE*, std::less<>>;

// One registered data folder or zip archive.
class KC_REPOSITORY {
public:
    KC_REPOSITORY(const std::string& path, const std::string& name);
    KC_REPOSITORY(const KC_REPOSITORY&) = delete;
    KC_REPOSITORY& operator=(const KC_REPOSITORY&) = delete;

    std::string m_path;   // as registered, relative to the Resources folder ("XML/config")
    std::string m_name;   // the registration name, used as the archive password
    KC_RESOURCE_MAP m_entries;

    KC_RESOURCE* find(std::string_view file_name) const;
    KC_RESOURCE* find_by_object(const void* object) const;
    // KC_RESOURCE::release on every entry; the number that answered true.
    int purge();
};

KC_RESOURCE* find_in(const KC_RESOURCE_MAP& entries, std::string_view file_name);
KC_RESOURCE* find_object_in(const KC_RESOURCE_MAP& entries, const void* object);
int purge_entries(const KC_RESOURCE_MAP& entries);

} // namespace KEL
