// The constants block: the input read as consts.xml, as fx_params.xml and as
// editions.xml, each beside the others missing, then all three at once.
#include <pugixml.hpp>

#include <cstdint>

#include "fuzz_support.h"
#include "game/profile/mahjong_consts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pugi::xml_document document;
    if (!parse_input(data, size, document))
        return 0;
    MAHJONG_CONSTS consts;
    load_consts(consts, &document, nullptr, nullptr);
    load_consts(consts, nullptr, &document, nullptr);
    load_consts(consts, nullptr, nullptr, &document);
    load_consts(consts, &document, &document, &document);
    return 0;
}
