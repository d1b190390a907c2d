/*
 * Makes levels: picks a shape, marks special and bonus tiles, checks that the layout deals, sets
 * its tasks and writes it as XML. design ranks the library's candidates and hands them, best
 * first, to place_and_check, which fills the plan from the best deal it finds. add_tasks then
 * derives the targets from that plan's solution pairs, and to_xml prints the result. Used shapes
 * are remembered between calls, so the order in which levels are designed changes the outcome.
 * Packs count from 1 to 6, and level 1 of pack 1 is the tutorial with its own rules.
 */
#include "tools/resgen/level_designer.h"
#include "tools/resgen/level_deal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// How a pack's levels are made; ranges run from level 1 to level 20.
struct PACK_STYLE {
    int min_tiles, max_tiles;
    int min_layers, max_layers;
    int min_specials, max_specials;
    int first_distance, last_distance;
    int suit_count;
    int seconds_per_pair;  // time tasks
    int move_slack;        // moves tasks: pairs allowed beyond the solution path
    double money_factor;   // money tasks: share of the baseline money
};

// Indexed by pack - 1. Down the rows the tiles grow while seconds and slack shrink, which makes
// later packs harder.
const PACK_STYLE k_styles[6] = {
    {36, 72, 2, 3, 2, 2, 0, 0, 4, 11, 6, 1.10},
    {56, 88, 3, 3, 2, 3, 0, 50, 5, 10, 5, 1.15},
    {72, 104, 3, 4, 3, 3, 50, 50, 6, 9, 4, 1.20},
    {88, 120, 4, 4, 3, 4, 100, 100, 7, 8, 3, 1.30},
    {100, 136, 4, 5, 4, 4, 100, 150, 7, 7, 2, 1.40},
    {112, 144, 5, 5, 4, 6, 150, 150, 7, 6, 1, 1.50},
};

// to_xml writes the suits in this order, and only names listed here reach the file.
const char* const k_suit_order[] = {"digits", "dots", "bamboo", "dragons", "winds", "flowers", "seasons"};

// Interpolates a pack range over its twenty levels.
int along(int first, int last, int level)
{
    // Level 1 gives first and level 20 gives last. The tile target of pack 1 at level 10 is 36 +
    // round(17.05) = 53.
    return first + static_cast<int>(std::lround((last - first) * (level - 1) / 19.0));
}

// The level modulo the number of sets picks the suits, so neighbouring levels differ: level 5 of
// pack 2 takes fives[5 % 3], the last.
std::vector<std::string> suits_for(int pack, int level)
{
    static const std::vector<std::vector<std::string>> fours = {
        {"digits", "dots", "bamboo", "seasons"}, {"dots", "bamboo", "dragons", "flowers"},
        {"digits", "dots", "winds", "seasons"}, {"digits", "bamboo", "dragons", "flowers"}};
    static const std::vector<std::vector<std::string>> fives = {
        {"digits", "dots", "bamboo", "dragons", "flowers"}, {"digits", "dots", "bamboo", "winds", "seasons"},
        {"dots", "bamboo", "dragons", "winds", "flowers"}};
    if (pack == 1 && level == 1)
        return {"dots", "flowers", "seasons"};  // the tutorial needs flower and season pairs
    const int count = k_styles[pack - 1].suit_count;
    if (count == 4)
        return fours[level % fours.size()];
    if (count == 5)
        return fives[level % fives.size()];
    std::vector<std::string> all(std::begin(k_suit_order), std::end(k_suit_order));
    // Six suits are all seven less one: level 3 loses the seasons. A count of 7 skips this step.
    if (count == 6) {
        static const char* const dropped[] = {"winds", "dragons", "flowers", "seasons"};
        all.erase(std::find(all.begin(), all.end(), dropped[level % 4]));
    }
    return all;
}

// Picks count tiles spread around the centre of the given ones, starting at a
// rotation so that retries try other places.
std::vector<size_t> spread(const LEVEL_LAYOUT& tiles, const std::vector<size_t>& pool, int count, int rotation)
{
    // An empty pool would divide by zero in the mean below.
    if (pool.empty() || count <= 0)
        return {};
    double cx = 0, cy = 0;
    for (size_t i : pool) {
        cx += tiles[i].posx;
        cy += tiles[i].posy;
    }
    cx /= static_cast<double>(pool.size());
    cy /= static_cast<double>(pool.size());
    std::vector<size_t> ordered = pool;
    auto angle = [&](size_t i) { return std::atan2(tiles[i].posy - cy, tiles[i].posx - cx); };
    // Sorted by angle round the pool's mean, so even steps through the list land on different
    // sides of the shape.
    std::stable_sort(ordered.begin(), ordered.end(), [&](size_t a, size_t b) { return angle(a) < angle(b); });
    std::vector<size_t> chosen;
    const size_t n = ordered.size();
    // With 10 tiles and count 3 the steps are 0, 3 and 6; rotation 1 shifts them to 1, 4 and 7.
    for (int k = 0; k < count && k < static_cast<int>(n); ++k)
        chosen.push_back(ordered[(static_cast<size_t>(k) * n / static_cast<size_t>(count) + static_cast<size_t>(rotation)) % n]);
    // When count exceeds the pool, steps can repeat: 2 tiles for count 3 give index 0 twice.
    // Duplicates go, so the caller gets fewer than it asked for.
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    return chosen;
}

std::string time_text(int seconds)
{
    // 95 seconds become 1.35 and 125 become 2.05.
    char text[16];
    std::snprintf(text, sizeof text, "%d.%02d", seconds / 60, seconds % 60);
    return text;
}

} // namespace

LEVEL_DESIGNER::LEVEL_DESIGNER(const SHAPE_LIBRARY& library, std::vector<PACK_SCORES> scores)
    : m_candidates(library.candidates()), m_used(m_candidates.size(), false), m_scores(std::move(scores))
{
}

bool LEVEL_DESIGNER::design(int pack, int level, LEVEL_PLAN& plan)
{
    const PACK_STYLE& style = k_styles[pack - 1];
    const bool tutorial = pack == 1 && level == 1;
    const int target = tutorial ? 44 : along(style.min_tiles, style.max_tiles, level);
    const int wanted_layers = tutorial ? 2 : along(style.min_layers, style.max_layers, level);
    const SHAPE_FAMILY family = tutorial ? FAMILY_PYRAMID : static_cast<SHAPE_FAMILY>((level - 1 + pack) % FAMILY_COUNT);

    // Rank every shape: near the wanted size and depth, of the family whose
    // turn it is, and not shown before.
    std::vector<std::pair<int, size_t>> ranked;
    for (size_t i = 0; i < m_candidates.size(); ++i) {
        const SHAPE_CANDIDATE& c = m_candidates[i];
        const int count = static_cast<int>(c.tiles.size());
        // Sizes outside this range are not tried at all. The cap of 144 bites only in pack 6,
        // whose tolerance would reach 148.
        if (count < style.min_tiles - 4 || count > style.max_tiles + 4 || count > 144)
            continue;
        if (tutorial && (c.layers != 2 || count < 40 || count > 48 || c.shape->stacking != STACK_SPACED))
            continue;
        // Lower is better. For a target of 60, a shape of 64 tiles, one layer off within the range
        // and of another family, scores 4 + 4 + 20 = 28.
        int score = std::abs(count - target);
        if (c.layers < style.min_layers || c.layers > style.max_layers)
            score += 25 * std::abs(c.layers - wanted_layers);
        else
            score += 4 * std::abs(c.layers - wanted_layers);
        if (c.shape->family != family)
            score += 20;
        // A penalty, not a ban: a used candidate can still be taken once those ranked better have
        // failed.
        if (m_used[i])
            score += 1000;
        else if (std::find(m_used_shapes.begin(), m_used_shapes.end(), c.shape) != m_used_shapes.end())
            score += 30;  // the same drawing at another depth is allowed, but rarely
        ranked.push_back({score, i});
    }
    // Pairs compare by score, then by index, so ties follow the candidates' order.
    std::stable_sort(ranked.begin(), ranked.end());
    for (const auto& entry : ranked) {
        if (place_and_check(pack, level, m_candidates[entry.second], plan)) {
            // Marked only on success, so a shape refused here stays open to later levels.
            m_used[entry.second] = true;
            m_used_shapes.push_back(m_candidates[entry.second].shape);
            add_tasks(plan);
            return true;
        }
    }
    m_failure = "no shape deals cleanly for pack " + std::to_string(pack) + " level " + std::to_string(level);
    return false;
}

bool LEVEL_DESIGNER::place_and_check(int pack, int level, const SHAPE_CANDIDATE& candidate, LEVEL_PLAN& plan) const
{
    const PACK_STYLE& style = k_styles[pack - 1];
    const bool tutorial = pack == 1 && level == 1;
    const int top = candidate.layers - 1;
    const int total = static_cast<int>(candidate.tiles.size());
    const int specials = std::min(tutorial ? 3 : along(style.min_specials, style.max_specials, level), total / 4);
    const int bonuses = tutorial ? 2 : 1 + (level > 10) + (pack >= 4);
    const int distance = along(style.first_distance, style.last_distance, level);
    // The way to the win grows from about a third of the pairs in pack 1 to
    // most of them in pack 6; the tutorial's specials lie one layer down.
    const double share = 0.3 + 0.08 * (pack - 1) + 0.05 * (level - 1) / 19.0;
    // Halved to turn tiles into pairs: 72 tiles at level 20 of pack 1 give 0.35 * 72 / 2 = 12.6.
    const double wanted_pairs = share * total / 2;

    bool found = false;
    double best = 0;
    // Tries the layers from the top down, with three rotations each, and keeps the layout whose
    // solution path is nearest wanted_pairs. The tutorial tries only layer 0, the lower of its
    // two.
    for (int special_layer = tutorial ? 0 : top; special_layer >= 0; --special_layer) {
        for (int rotation = 0; rotation < 3; ++rotation) {
            LEVEL_LAYOUT tiles = candidate.tiles;
            std::vector<size_t> pool;
            for (size_t i = 0; i < tiles.size(); ++i)
                if (tiles[i].layer == special_layer)
                    pool.push_back(i);
            const std::vector<size_t> chosen = spread(tiles, pool, specials, rotation);
            // A layer too small is skipped, since plan.specials must equal the number of tiles
            // marked.
            if (static_cast<int>(chosen.size()) != specials)
                continue;
            for (size_t i : chosen)
                tiles[i].special = true;
            // Bonus tiles one layer above the specials: in reach mid-level.
            const int bonus_layer = tutorial ? top : std::min(top, special_layer + 1);
            std::vector<size_t> bonus_pool;
            for (size_t i = 0; i < tiles.size(); ++i)
                if (tiles[i].layer == bonus_layer && !tiles[i].special)
                    bonus_pool.push_back(i);
            // Unlike a shortage of specials, too few bonus tiles do not reject the layout.
            for (size_t i : spread(tiles, bonus_pool, bonuses, rotation + 1))
                tiles[i].bonus = true;

            LEVEL_DEAL deal;
            if (!deal.run(tiles, distance))
                continue;
            const double miss = std::fabs(deal.solution_pairs() - wanted_pairs);
            // A tie keeps the earlier find, which lies on the same or a higher layer.
            if (found && miss >= best)
                continue;
            found = true;
            best = miss;
            // Starting from a new plan also drops old tasks, as add_tasks only appends.
            plan = LEVEL_PLAN{};
            plan.pack = pack;
            plan.level = level;
            plan.shape_name = candidate.shape->name;
            plan.tiles = std::move(tiles);
            plan.specials = specials;
            plan.tiles_distance = distance;
            plan.solution_pairs = deal.solution_pairs();
            plan.suits = suits_for(pack, level);
        }
    }
    return found;
}

void LEVEL_DESIGNER::add_tasks(LEVEL_PLAN& plan) const
{
    const PACK_STYLE& style = k_styles[plan.pack - 1];
    const int p = plan.solution_pairs;
    const int n = static_cast<int>(plan.tiles.size());
    std::vector<std::string> kinds;
    // Pack 1 has time alone, joined by money at level 20. Odd levels of pack 2 have one task:
    // level 3 takes index 3 / 2 % 3 = 1, moves. All others have two, chosen by level % 3.
    if (plan.pack == 1)
        kinds = plan.level == 20 ? std::vector<std::string>{"time", "money"} : std::vector<std::string>{"time"};
    else if (plan.pack == 2 && plan.level % 2 == 1)
        kinds = {std::vector<std::string>{"time", "moves", "money"}[plan.level / 2 % 3]};
    else
        kinds = std::vector<std::vector<std::string>>{{"time", "money"}, {"moves", "money"}, {"time", "moves"}}[plan.level % 3];

    const PACK_SCORES& scores = m_scores[plan.pack - 1];
    for (const std::string& kind : kinds) {
        LEVEL_TASK task{kind, 0};
        if (kind == "time") {
            const int seconds = style.seconds_per_pair * p + 30 + (plan.pack == 1 && plan.level == 1 ? 60 : 0);
            // Rounded up to 5 seconds: 9 pairs in pack 1 give 11 * 9 + 30 = 129, so 130.
            task.target = (seconds + 4) / 5 * 5;
        } else if (kind == "moves") {
            // Ten pairs in pack 2 allow 10 + 5 + 2 = 17 moves.
            task.target = p + style.move_slack + p / 4;
        } else {
            // Counts the pairs of the solution path, plus the end score for each of the n - 2p
            // tiles still on the board.
            const double baseline = scores.score_pair * p + scores.score_end_level * (n - 2 * p);
            // The cast cuts down to a multiple of 50: 1234 becomes 1200.
            task.target = static_cast<int>(baseline * style.money_factor / 50) * 50;
        }
        plan.tasks.push_back(task);
    }
    // The level-start panel tells its task lines apart by their target text.
    if (plan.tasks.size() == 2 && plan.tasks[0].type != "time" && plan.tasks[1].type != "time" &&
        plan.tasks[0].target == plan.tasks[1].target)
        plan.tasks[1].target += 50;
}

std::string LEVEL_PLAN::to_xml() const
{
    std::string xml = "<?xml version=\"1.0\"?>\n<!-- " + shape_name + " -->\n<tiles specsTotal=\"" + std::to_string(specials) +
                      "\" tilesDistance=\"" + std::to_string(tiles_distance) + "\">\n";
    for (const LEVEL_TILE& t : tiles) {
        xml += "\t<tile posx=\"" + std::to_string(t.posx) + "\" posy=\"" + std::to_string(t.posy) + "\" level=\"" +
               std::to_string(t.layer) + "\"";
        if (t.bonus)
            xml += " isbonus=\"true\"";
        if (t.special)
            xml += " isspecial=\"true\"";
        xml += " type=\"42\" />\n";
    }
    xml += "</tiles>\n<suits";
    for (const char* suit : k_suit_order)
        if (std::find(suits.begin(), suits.end(), suit) != suits.end())
            xml += std::string(" ") + suit + "=\"true\"";
    xml += " />\n";
    // Elements are numbered from 1 in task order; time targets go out as minutes and seconds, the
    // others as plain numbers.
    for (size_t i = 0; i < tasks.size(); ++i) {
        const std::string value = tasks[i].type == "time" ? time_text(tasks[i].target) : std::to_string(tasks[i].target);
        xml += "<extratask" + std::to_string(i + 1) + " val=\"" + value + "\" type=\"" + tasks[i].type + "\" />\n";
    }
    return xml;
}
