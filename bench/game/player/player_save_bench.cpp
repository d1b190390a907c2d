/*
 * Times how long one player's save takes when the file already holds five fully played profiles.
 * save_loop builds that file in a temporary folder, loads one player from it and saves repeatedly;
 * running it under two base folders separates the cost of the disk flush from the rest.
 */
#include "game/profile/player.h"
#include "game/profile/player_file.h"
#include "tests/support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Five players, each with all 120 levels played. On tmpfs (/dev/shm) the
// disk flush costs nothing, so that run measures the rest of a save.
void make_player_file(const std::string& path)
{
    for (int n = 0; n < 5; ++n) {
        MAHJONG_PLAYER p(L"", "");
        p.reset_to_defaults(L"Player " + std::to_wstring(n));
        for (int pack = 1; pack <= PLAYER_PACKS; ++pack)
            for (int level = 1; level <= PLAYER_LEVELS_PER_PACK; ++level) {
                // Stars cycle through 2, 3, 1 for levels 1, 2, 3, and the score encodes both
                // numbers: pack 2, level 3 gives 3002.
                p.m_level_stars[level_stars_index(pack, level)] = 1 + level % 3;
                p.record_max_score(pack, level, 1000 * level + pack);
            }
        p.save(path.c_str());
    }
}

void save_loop(benchmark::State& state, const char* base)
{
    const TEMP_FOLDER folder("player-bench", base);
    const std::string path = folder.path("player.xml");
    make_player_file(path);
    // The name has to match one written by make_player_file, which uses 0 to 4.
    MAHJONG_PLAYER player(L"Player 2", path);
    for (auto _ : state)
        benchmark::DoNotOptimize(player.save());
}

void BM_SaveProfileBeforeFlush(benchmark::State& state) { save_loop(state, "/dev/shm"); }
// This shows the flush only where /tmp is on a disk; on tmpfs both runs measure the same work.
void BM_SaveProfileWithFlush(benchmark::State& state) { save_loop(state, "/tmp"); }

} // namespace

BENCHMARK(BM_SaveProfileBeforeFlush)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProfileWithFlush)->Unit(benchmark::kMillisecond);
