// The text table strings.xml, then look-ups of present and missing keys.
#include <pugixml.hpp>

#include <cstdint>
#include <cstring>

#include "engine/resources/localization.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pugi::xml_document document;
    if (!parse_input(data, size, document))
        return 0;
    KEL::KC_LOCALIZATION table;
    table.load(document);
    // Every text is read to its end, so a text left unterminated shows.
    static volatile size_t total = 0;
    for (const KEL::KC_LOCALIZATION_ENTRY* entry : table.m_entries)
        total = total + std::strlen(table.get_text(entry->m_key.c_str()));
    total = total + std::strlen(table.get_text("no such key")) + std::strlen(table.get_text(""));
    return 0;
}
