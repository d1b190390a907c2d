#include "game/shell/player.h"
#include "game/shell/player_file.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

int no_sync(int) { return 0; }

// Five players, each with all 120 levels played.
std::string make_player_file()
{
    char pattern[] = "/tmp/player-bench-XXXXXX";
    std::string folder = mkdtemp(pattern);
    std::string path = folder + "/player.xml";
    set_default_player_text("<packs/><ranks/><lastplayer lpname=\"\"/>");
    for (int n = 0; n < 5; ++n) {
        MAHJONG_PLAYER p(L"", "");
        p.reset_to_defaults(L"Player " + std::to_wstring(n));
        for (int pack = 1; pack <= PLAYER_PACKS; ++pack)
            for (int level = 1; level <= PLAYER_LEVELS_PER_PACK; ++level) {
                p.m_level_stars[level_stars_index(pack, level)] = 1 + level % 3;
                p.record_max_score(pack, level, 1000 * level + pack);
            }
        p.save(path.c_str());
    }
    return path;
}

void save_loop(benchmark::State& state, PLAYER_FILE_SYNC sync)
{
    std::string path = make_player_file();
    MAHJONG_PLAYER player(L"Player 2", path);
    g_player_file_sync = sync;
    for (auto _ : state)
        benchmark::DoNotOptimize(player.save());
    g_player_file_sync = ::fsync;
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

void BM_SaveProfileBeforeFlush(benchmark::State& state) { save_loop(state, no_sync); }
void BM_SaveProfileWithFlush(benchmark::State& state) { save_loop(state, ::fsync); }

} // namespace

BENCHMARK(BM_SaveProfileBeforeFlush)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProfileWithFlush)->Unit(benchmark::kMillisecond);
