// A bitmap font description (.fnt) over a 256 x 256 page, then measuring and
// drawing text through it, narrow and wide.
#include <pugixml.hpp>

#include <cstdint>

#include "engine/kit/font.h"
#include "engine/render/texture.h"
#include "fuzz_render.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Comes first because it makes the renderer behind g_render on the first run; later runs share
    // it.
    FUZZ_DEVICE& device = fuzz_render();
    pugi::xml_document document;
    if (!parse_input(data, size, document))
        return 0;
    KEL::KC_TEXTURE page;
    page.m_width = 256;
    page.m_height = 256;
    KEL::KC_FONT font(document.child("font"), &page);
    // Holds a line break and a two-byte UTF-8 letter, so both line splitting and multi-byte input
    // are reached.
    const char* text = "Level 12: 3 stars\nA-Z a-z 0-9 \xc3\xa9";
    const wchar_t* wide = L"Trophy \u00e9\u4e2d\nnext";
    for (int alignment = 0; alignment < 9; ++alignment) {
        font.m_alignment = alignment;
        font.draw_text(512, 384, text);
        font.draw_wide_text(-20, 700, wide);
    }
    font.line_width(text);
    font.wide_line_width(wide);
    font.vertical_offset(text);
    // The loop leaves m_alignment at 8, so both printf calls draw with that alignment.
    font.printf(10, 10, "%d points", 1234567);
    font.printf_wide(10, 10, L"%ls", wide);
    // Flushed while page still exists, and before forget, so that what the flush records is
    // dropped as well.
    KEL::g_render->flush();
    device.forget();
    return 0;
}
