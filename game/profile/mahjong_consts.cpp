/*
 * Fills the settings block from parsed XML documents, turning each listed name into one lookup.
 * get_consts() takes the three files and hands them to load_consts(), which resets the block,
 * reads the main keys and colours, then the effect values, then the editions. The text is copied
 * into the block, so the documents can go afterwards.
 */
#include "game/profile/mahjong_consts.h"
#include "game/profile/taken_document.h"

#include "engine/core/attribute_reader.h"
#include "engine/core/text_utils.h"

#include <pugixml.hpp>


namespace {

// In pugixml a missing child or attribute acts as an empty object, so the answer is then an empty
// string and never null. The pointer belongs to the document and is valid only while that lives.
const char* value_of(const pugi::xml_node& node, const char* key, const char* attribute = "value")
{
    return node.child(key).attribute(attribute).value();
}

using KEL::read_flag;
using KEL::read_float;

void read_point(CONST_POINT& point, const char* text)
{
    KEL::parse_vec2(point.x, point.y, text);
}

// The three parts are attributes of one child element, so they are read by attribute name and not
// from "value".
void read_anchor(CONST_ANCHOR& anchor, const pugi::xml_node& node, const char* key)
{
    read_point(anchor.pos, value_of(node, key, "pos"));
    anchor.hot_spot = KEL::read_int(value_of(node, key, "hot_spot"));
    read_point(anchor.back, value_of(node, key, "back"));
}

} // namespace

void parse_mahjong_consts(MAHJONG_CONSTS& consts, const pugi::xml_node& node)
{
// The # operator turns the member's name into the key, so SOUND reads the child "SOUND" into
// consts.SOUND. A name added to a list in the header is declared and read without further code
// here.
#define KEL_READ_TEXT(name) consts.name = value_of(node, #name);
#define KEL_READ_FLAG(name) consts.name = read_flag(value_of(node, #name));
#define KEL_READ_NUMBER(name) consts.name = read_float(value_of(node, #name));
#define KEL_READ_ANCHOR(name) read_anchor(consts.name, node, #name);
#define KEL_READ_POINT(name) read_point(consts.name, value_of(node, #name));
    MAHJONG_CONST_TEXTS(KEL_READ_TEXT)
    MAHJONG_CONST_FLAGS(KEL_READ_FLAG)
    MAHJONG_CONST_NUMBERS(KEL_READ_NUMBER)
    MAHJONG_CONST_ANCHORS(KEL_READ_ANCHOR)
    MAHJONG_CONST_POINTS(KEL_READ_POINT)
#undef KEL_READ_TEXT
#undef KEL_READ_FLAG
#undef KEL_READ_NUMBER
#undef KEL_READ_ANCHOR
#undef KEL_READ_POINT
    parse_colors(consts, node.child("colors"));
}

// A missing "colors" leaves the light texts white and the rest transparent;
// a missing or unreadable key inside it is opaque white.
void parse_colors(MAHJONG_CONSTS& consts, const pugi::xml_node& node)
{
    constexpr uint32_t WHITE = 0xFFFFFFFFu;
#define KEL_READ_COLOR(name, key, white_by_default)                                      \
    if (!node)                                                                           \
        consts.name = (white_by_default) ? WHITE : 0u;                                   \
    else if (const pugi::xml_attribute value = node.child(key).attribute("value"); value) \
        consts.name = KEL::hex_to_int(value.value());                                    \
    else                                                                                 \
        consts.name = WHITE;
    // Each colour tests the node again, so a missing "colors" and a missing key inside it are told
    // apart.
    MAHJONG_CONST_COLORS(KEL_READ_COLOR)
#undef KEL_READ_COLOR
}

void load_editions(MAHJONG_CONSTS& consts, const pugi::xml_document* editions)
{
    // The defaults apply only when the whole document is missing. With a document, an absent key
    // gives an empty file name instead of the default.
    if (!editions) {
        consts.exe_file = "fscommand/pivet.exe";
        consts.url_file = "play.url";
        consts.run_if_exe_lost = true;
        consts.run_if_url_lost = true;
        return;
    }
    const pugi::xml_node edition = editions->child("edition");
    consts.exe_file = value_of(edition, "exe_file", "param");
    consts.url_file = value_of(edition, "url_file", "param");
    consts.run_if_exe_lost = read_flag(value_of(edition, "run_if_exe_lost", "param"));
    consts.run_if_url_lost = read_flag(value_of(edition, "run_if_url_lost", "param"));
}

void load_consts(MAHJONG_CONSTS& consts, const pugi::xml_document* consts_xml,
                 const pugi::xml_document* fx_params, const pugi::xml_document* editions)
{
    // The block is reset first, so nothing of an earlier load survives. Without the main document
    // it stays at its defaults, and neither the effects nor the editions are read.
    consts = MAHJONG_CONSTS();
    if (!consts_xml)
        return;
    const pugi::xml_node root = consts_xml->child("mahjong_consts");
    if (root) {
        parse_mahjong_consts(consts, root);
    } else {
        // A document without the expected root turns both comics on, and the two later parts are
        // still read.
        consts.comics_start = true;
        consts.comics_end = true;
    }
    if (fx_params) {
        const pugi::xml_node effects = fx_params->child("effects");
        consts.remove_chip_bezier_durration = read_float(value_of(effects, "remove_chip_bezier_durration", "val"));
        // The trail's two values are attributes of one "tilestrail" element, unlike the others,
        // which use "val".
        consts.chip_trail_frequency = read_float(value_of(effects, "tilestrail", "chip_trail_frequency"));
        consts.chip_trail_length = read_float(value_of(effects, "tilestrail", "chip_trail_length"));
        consts.remove_chip_level_complete = read_float(value_of(effects, "remove_chip_level_complete", "val"));
    }
    load_editions(consts, editions);
}

MAHJONG_CONSTS& get_consts()
{
    // The initialiser runs once, on the first call, and C++ makes that thread-safe. The effect
    // values copied here therefore stay as first read, even when BOARD_PLAY::load_fx_params()
    // reads the same file again. The reference is not const, so a change made through it is seen
    // by all callers.
    static MAHJONG_CONSTS consts = [] {
        MAHJONG_CONSTS built;
        const TAKEN_DOCUMENT consts_xml("consts.xml", TAKEN_REPORT_MISSING);
        const TAKEN_DOCUMENT fx_params("fx_params.xml", TAKEN_REPORT_MISSING);
        const TAKEN_DOCUMENT editions("editions.xml");
        load_consts(built, consts_xml.get(), fx_params.get(), editions.get());
        return built;
    }();
    return consts;
}
