#include "tools/resgen/resgen.h"
#include "tools/resgen/file_io.h"
#include "tools/resgen/level_deal.h"
#include "tools/resgen/level_designer.h"

#include <pugixml.hpp>

#include <cstdio>

namespace {

// The money tasks are measured against the scores of balance.xml, read from
// the authored copy so that both always agree.
bool read_scores(const std::string& path, std::vector<PACK_SCORES>& scores)
{
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str())) {
        std::fprintf(stderr, "resgen: cannot read %s\n", path.c_str());
        return false;
    }
    scores.assign(6, PACK_SCORES{});
    for (int pack = 1; pack <= 6; ++pack) {
        const pugi::xml_node node = doc.child("packs").find_child_by_attribute("id", std::to_string(pack).c_str());
        scores[pack - 1] = PACK_SCORES{node.attribute("score_pair").as_int(), node.attribute("score_end_level").as_int()};
        if (scores[pack - 1].score_pair <= 0) {
            std::fprintf(stderr, "resgen: %s: no scores for pack %d\n", path.c_str(), pack);
            return false;
        }
    }
    return true;
}

} // namespace

int generate_levels(const RESGEN_CONTEXT& ctx)
{
    std::vector<PACK_SCORES> scores;
    if (!read_scores(ctx.source_root + "/config/balance.xml", scores))
        return 1;
    // Every layout is checked with the game's deal on the game's geometry.
    if (!LEVEL_DEAL::load_geometry(ctx.source_root + "/config/tiles.xml"))
        return 1;
    const std::string shapes_file = ctx.source_root + "/levels/shapes.txt";
    std::string shapes_text;
    SHAPE_LIBRARY library;
    if (!read_file(shapes_file, shapes_text) || !library.load(shapes_text, shapes_file))
        return 1;
    // The shapes live on in the designer's candidates: the library must outlive it.
    LEVEL_DESIGNER designer(library, scores);
    for (int pack = 1; pack <= 6; ++pack)
        for (int level = 1; level <= 20; ++level) {
            const std::string name = "pk" + std::to_string(pack) + "lv" + std::to_string(level) + ".xml";
            LEVEL_PLAN plan;
            if (!designer.design(pack, level, plan)) {
                std::fprintf(stderr, "resgen: cannot make %s: %s\n", name.c_str(), designer.failure().c_str());
                return 1;
            }
            if (!write_file(ctx.out_root + "/XML/levels/" + name, plan.to_xml()))
                return 1;
        }
    return 0;
}
