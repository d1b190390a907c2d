/*
 * Searches and purges name-ordered maps of resource entries. The free functions take any such map,
 * and the KC_REPOSITORY methods apply them to their own m_entries. The maps hold plain pointers,
 * and nothing here deletes an entry.
 */
#include "engine/resources/repository.h"

namespace KEL {

KC_RESOURCE* find_in(const KC_RESOURCE_MAP& entries, std::string_view file_name)
{
    const auto it = entries.find(file_name);
    return it == entries.end() ? nullptr : it->second;
}

KC_RESOURCE* find_object_in(const KC_RESOURCE_MAP& entries, const void* object)
{
    // Unloaded entries have a null m_data, so a null object would match the first of them.
    if (!object)
        return nullptr;
    for (const auto& [name, entry] : entries) {
        if (entry->m_data == object)
            return entry;
    }
    return nullptr;
}

int purge_entries(const KC_RESOURCE_MAP& entries)
{
    int released = 0;
    for (const auto& [name, entry] : entries) {
        // Entries that hold nothing also answer true, so the count covers every unreferenced
        // entry, not just those that had data to free.
        if (entry->release())
            ++released;
    }
    return released;
}

KC_REPOSITORY::KC_REPOSITORY(const std::string& path, const std::string& name)
    : m_path(path), m_name(name)
{
}

KC_RESOURCE* KC_REPOSITORY::find(std::string_view file_name) const
{
    return find_in(m_entries, file_name);
}

KC_RESOURCE* KC_REPOSITORY::find_by_object(const void* object) const
{
    return find_object_in(m_entries, object);
}

int KC_REPOSITORY::purge()
{
    return purge_entries(m_entries);
}

} // namespace KEL
