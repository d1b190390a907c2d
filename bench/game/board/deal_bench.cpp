// Dealing speed: the largest shipped level, and every shipped level once.
// Without a generated Resources tree a 144-tile layout stands in.
#include "engine/core/globals.h"
#include "engine/resources/repository_password.h"
#include "engine/resources/resource_manager.h"
#include "game/play/mahjong_board.h"
#include "game/rules/pair_faces.h"
#include "game/rules/tile_geometry.h"
#include "tests/support/level_text.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

struct LEVELS {
    // The two vectors run in parallel: m_names[i] belongs to m_documents[i]. Documents sit behind
    // pointers because pugi::xml_document cannot be copied.
    std::vector<std::unique_ptr<pugi::xml_document>> m_documents;
    std::vector<std::string> m_names;
    size_t m_largest = 0;
};

// A turtle-like stand-in: 96 tiles in rows, four upper layers stacked on them.
std::string stand_in_level()
{
    std::vector<GRID_TILE> tiles;
    int count = 0;
    for (int layer = 0; layer < 5; ++layer) {
        // Layer 0 gets 8 rows of 12, which is 96 tiles. Layer 1 offers 7 rows of 10, but the cap
        // of 144 stops it after 48: four full rows and eight tiles of the fifth. The loops for the
        // layers above then add nothing.
        const int rows = 8 - 2 * layer + (layer == 0 ? 0 : 1);
        const int columns = 12 - 2 * layer;
        for (int row = 0; row < rows && count < 144; ++row) {
            for (int column = 0; column < columns && count < 144; ++column, ++count) {
                // Positions step by 2 per tile, and layer 1 starts at (9, 4) where layer 0 starts
                // at (7, 3). The special tiles are those with count 5, 42, 79 and 116, four in
                // all, which has to agree with specsTotal below.
                tiles.push_back({static_cast<float>(7 + 2 * column + 2 * layer), static_cast<float>(3 + 2 * row + layer),
                                 layer, count % 37 == 5 ? "isspecial=\"true\"" : ""});
            }
        }
    }
    return level_text(tiles, "specsTotal=\"4\" tilesDistance=\"150\"");
}

const LEVELS& levels()
{
    // The lambda runs once, on the first call. It also sets the global tile and layout sizes, so
    // both benchmarks call levels() before they construct a board.
    static const LEVELS loaded = [] {
        LEVELS result;
        // The shipped geometry, as consts.md gives it.
        g_tile_size_x = 48;
        g_tile_size_y = 62;
        g_layout_rows = 10;
        g_layout_columns = 18;
        const std::string root = KEL_TEST_RESOURCES;
        if (std::filesystem::exists(root + "/XML/levels")) {
            KEL::KC_RESOURCE_MANAGER manager(root);
            manager.register_repository("XML/levels", KEL::KC_REPOSITORY_PASSWORD);
            for (int pack = 1; pack <= 6; ++pack) {
                for (int level = 1; level <= 20; ++level) {
                    const std::string name = "pk" + std::to_string(pack) + "lv" + std::to_string(level) + ".xml";
                    pugi::xml_document* shipped = manager.get_xml_document(name.c_str());
                    // A level that is not found is skipped, so the set may hold fewer than 6 * 20
                    // = 120 levels.
                    if (!shipped)
                        continue;
                    auto copy = std::make_unique<pugi::xml_document>();
                    // reset copies the whole tree, so the copy outlives both the release on the
                    // next line and the manager, which ends with this block.
                    copy->reset(*shipped);
                    manager.release_xml_document(shipped);
                    result.m_documents.push_back(std::move(copy));
                    result.m_names.push_back(name);
                }
            }
        }
        // This covers a missing folder as well as one that yielded no level, so callers can rely
        // on at least one document.
        if (result.m_documents.empty()) {
            auto stand_in = std::make_unique<pugi::xml_document>();
            stand_in->load_string(stand_in_level().c_str());
            result.m_documents.push_back(std::move(stand_in));
            result.m_names.push_back("pk6lv20.xml");
        }
        size_t most = 0;
        for (size_t i = 0; i < result.m_documents.size(); ++i) {
            const size_t tiles = static_cast<size_t>(std::distance(result.m_documents[i]->child("tiles").begin(),
                                                                   result.m_documents[i]->child("tiles").end()));
            // The strict comparison keeps the first of several equally large levels, and index 0
            // stays valid if no level has tiles.
            if (tiles > most) {
                most = tiles;
                result.m_largest = i;
            }
        }
        return result;
    }();
    return loaded;
}

// Loads a level outside the timing and deals it inside.
void deal_level(benchmark::State& state, MAHJONG_BOARD& board, const LEVELS& shipped, size_t index)
{
    state.PauseTiming();
    board.load_level_document(*shipped.m_documents[index], shipped.m_names[index]);
    state.ResumeTiming();
    // Any result but 1 marks the run as failed, with the level's name in the message.
    if (board.deal(false) != 1)
        state.SkipWithError(("no clearing order for " + shipped.m_names[index]).c_str());
}

void BM_DealLargestLevel(benchmark::State& state)
{
    const LEVELS& shipped = levels();
    uint32_t random = 0;
    // The generator state is a local that starts at 0 in each run, so repetitions begin from the
    // same state. The global is set back to null before the local goes out of scope.
    KEL::g_random_state = &random;
    MAHJONG_BOARD board(1024, 768);
    for (auto _ : state)
        deal_level(state, board, shipped, shipped.m_largest);
    // The tile count is read from the board as the last deal left it.
    state.SetLabel(shipped.m_names[shipped.m_largest] + ", " + std::to_string(board.m_chips.size()) + " tiles");
    KEL::g_random_state = nullptr;
}
BENCHMARK(BM_DealLargestLevel)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DealEveryLevelOnce(benchmark::State& state)
{
    const LEVELS& shipped = levels();
    uint32_t random = 0;
    KEL::g_random_state = &random;
    MAHJONG_BOARD board(1024, 768);
    for (auto _ : state) {
        // One iteration deals the whole set, so the reported time is for all loaded levels
        // together, not per level.
        for (size_t i = 0; i < shipped.m_documents.size(); ++i)
            deal_level(state, board, shipped, i);
    }
    state.SetLabel(std::to_string(shipped.m_documents.size()) + " levels");
    KEL::g_random_state = nullptr;
}
BENCHMARK(BM_DealEveryLevelOnce)->Unit(benchmark::kMillisecond);

} // namespace
