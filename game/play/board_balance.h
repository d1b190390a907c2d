#pragma once

namespace pugi {
class xml_document;
}

// The scoring table of one pack from "balance.xml". The multiplier values are
// kept ten times larger than written, the decay interval in tenths of a second.
struct BOARD_BALANCE {
    int m_multi_bonus = 0;
    int m_multi_pair = 0;
    int m_multi_incr_ap = 0;
    int m_multi_time_decr = 0;
    int m_score_one = 0;
    int m_score_pair = 0;
    int m_score_one_spec = 0;
    int m_score_pair_spec = 0;
    int m_score_all_clickable = 0;
    int m_score_end_level = 0;
    int m_xp1 = 0;
    int m_xp2 = 0;
    int m_xp3 = 0;

    // The values for `pack`; a missing document, element or attribute gives 0.
    void read(const pugi::xml_document* document, int pack);
};
