#pragma once
#include "tools/resgen/level_tile.h"
#include "tools/resgen/shape_library.h"

#include <string>
#include <vector>

// One extra task of a level: "time" (seconds), "moves" or "money".
struct LEVEL_TASK {
    std::string type;
    int target = 0;
};

// Everything one level file says.
struct LEVEL_PLAN {
    int pack = 0;
    int level = 0;
    std::string shape_name;  // written as a comment, for whoever edits levels
    LEVEL_LAYOUT tiles;
    int specials = 0;
    int tiles_distance = 0;
    int solution_pairs = 0;
    std::vector<std::string> suits;
    std::vector<LEVEL_TASK> tasks;

    std::string to_xml() const;
};

// Per-pack scores of balance.xml that the money tasks are measured against.
struct PACK_SCORES {
    int score_pair = 0;
    int score_end_level = 0;
};

// Makes the six packs of twenty levels: shapes that grow in size and depth
// through each pack, specials placed deeper pack by pack, bonus tiles in
// reach mid-level, and tasks calibrated on the deal's own solution path.
class LEVEL_DESIGNER {
public:
    LEVEL_DESIGNER(const SHAPE_LIBRARY& library, std::vector<PACK_SCORES> scores);
    // False (with the reason in failure()) when no shape deals cleanly.
    bool design(int pack, int level, LEVEL_PLAN& plan);
    const std::string& failure() const { return m_failure; }

private:
    bool place_and_check(int pack, int level, const SHAPE_CANDIDATE& candidate, LEVEL_PLAN& plan) const;
    void add_tasks(LEVEL_PLAN& plan) const;

    std::vector<SHAPE_CANDIDATE> m_candidates;
    std::vector<bool> m_used;
    std::vector<const SHAPE*> m_used_shapes;
    std::vector<PACK_SCORES> m_scores;
    std::string m_failure;
};
