// The scoring table of balance.xml for every pack, and packs out of range.
#include <pugixml.hpp>

#include <climits>
#include <cstdint>

#include "fuzz_support.h"
#include "game/play/board_balance.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pugi::xml_document document;
    if (!parse_input(data, size, document))
        return 0;
    for (int pack : {INT_MIN, -1, 0, 1, 2, 3, 4, 5, 6, 7, INT_MAX}) {
        BOARD_BALANCE balance;
        balance.read(&document, pack);
    }
    return 0;
}
