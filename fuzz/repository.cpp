// A data archive read through the engine's repository with the game's
// password: registered, listed, and every entry read and parsed as the game
// would take it.
#include <pugixml.hpp>

#include <cstdint>
#include <string>

#include "engine/resources/resource_manager.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string folder = scratch_folder() + "/Resources";
    if (!write_file(folder + "/data/archive", data, size))
        return 0;
    KEL::KC_RESOURCE_MANAGER manager(folder);
    if (manager.register_repository("data/archive", KEL_REPOSITORY_PASSWORD) != 1)
        return 0;
    for (KEL::KC_REPOSITORY* repository : manager.m_repositories) {
        for (const auto& [name, entry] : repository->m_entries) {
            if (entry->load_bytes() != 1)
                continue;
            const bool xml = name.size() > 4 && (name.compare(name.size() - 4, 4, ".xml") == 0
                                                  || name.compare(name.size() - 4, 4, ".fnt") == 0);
            if (xml)
                entry->get_xml();
            else
                entry->free_bytes();
        }
    }
    manager.purge_resources();
    return 0;
}
