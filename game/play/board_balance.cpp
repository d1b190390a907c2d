/*
 * Fills the scoring values from XML: the multiplier values are common to all packs, the scores
 * come from the child of "packs" with the wanted id. read resets everything first, so no value of
 * an earlier pack survives.
 */
#include "game/play/board_balance.h"

#include "engine/core/attribute_reader.h"

#include <pugixml.hpp>

#include <climits>
#include <string>

namespace {

using KEL::read_int;

int read_tenfold(const pugi::xml_node& node, const char* name)
{
    const int value = read_int(node, name);
    // Clamping before the multiplication avoids signed overflow: 214748365 gives 2147483640.
    if (value > INT_MAX / 10)
        return INT_MAX / 10 * 10;
    if (value < INT_MIN / 10)
        return INT_MIN / 10 * 10;
    return value * 10;
}

pugi::xml_node pack_node(const pugi::xml_node& packs, int pack)
{
    const std::string id = std::to_string(pack);
    for (pugi::xml_node child = packs.first_child(); child; child = child.next_sibling()) {
        // Ids are compared as text, so "07" does not match pack 7. The first match wins, and a
        // child without an id reads as an empty string, which matches no number.
        if (child.type() == pugi::node_element && id == child.attribute("id").value())
            return child;
    }
    return {};
}

} // namespace

void BOARD_BALANCE::read(const pugi::xml_document* document, int pack)
{
    *this = BOARD_BALANCE();
    if (!document)
        return;
    const pugi::xml_node multiplier = document->child("multiplier");
    m_multi_bonus = read_tenfold(multiplier, "multi_bonus");
    m_multi_pair = read_tenfold(multiplier, "multi_pair");
    m_multi_incr_ap = read_tenfold(multiplier, "multi_incr_ap");
    // Unlike the three values above, this one is kept as written.
    m_multi_time_decr = read_int(multiplier, "multi_time_decr");

    const pugi::xml_node table = pack_node(document->child("packs"), pack);
    m_score_one = read_int(table, "score_one");
    m_score_pair = read_int(table, "score_pair");
    m_score_one_spec = read_int(table, "score_one_spec");
    m_score_pair_spec = read_int(table, "score_pair_spec");
    m_score_all_clickable = read_int(table, "score_all_clickable");
    m_score_end_level = read_int(table, "score_end_level");
    m_xp1 = read_int(table, "xp1");
    m_xp2 = read_int(table, "xp2");
    m_xp3 = read_int(table, "xp3");
}
