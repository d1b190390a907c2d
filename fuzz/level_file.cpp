// A level file as the game reads it when a level is chosen, then its deal
// and a reshuffle, on the shipped tile geometry.
#include <pugixml.hpp>

#include <cstdint>

#include "engine/core/globals.h"
#include "fuzz_support.h"
#include "game/board/board_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static BOARD_MODEL* board = [] {
        auto* made = new BOARD_MODEL(1024, 768);
        pugi::xml_document tiles;
        const std::string text = corpus_file("tile_geometry/tiles.xml");
        tiles.load_buffer(text.data(), text.size());
        made->load_tile_geometry(tiles, "2");
        return made;
    }();
    uint32_t random_state = 1;
    KEL::g_random_state = &random_state;
    pugi::xml_document document;
    if (parse_input(data, size, document) && board->load_level_document(document, "pk3lv7.xml") == 1) {
        board->m_editor_mode = false;
        if (board->deal(false) == 1)
            board->deal(true);
        board->update_free_flags();
    }
    KEL::g_random_state = nullptr;
    return 0;
}
