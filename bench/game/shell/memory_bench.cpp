// Resident memory of the game driven in a child process as a player drives
// it (virtual clock, clicks and keys through SDL's queue): the peak of a
// session that plays three levels and visits every screen, and the growth
// over 10,000 frames standing on each screen. Run with the renderer's
// threads (llvmpipe's default) and with LP_NUM_THREADS=0, which leaves the
// game's own share. Also the game's anonymous memory and the texture pixels
// it holds, which are what the game itself can cut.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "game_child.h"
#include "player_session.h"

namespace {

using STEP = bool (*)(PLAYER_SESSION&);

struct STAND {
    const char* name;
    STEP reach; // from the stand before
};

// Every screen a player meets, in a session's order; each reached by clicks
// and keys from the one before.
const STAND STANDS[] = {
    {"title", [](PLAYER_SESSION& s) { return s.start_named(); }},
    {"players", [](PLAYER_SESSION& s) { return s.open_players(); }},
    {"comic", [](PLAYER_SESSION& s) { return s.close_players() && s.open_intro_comic(); }},
    {"packs", [](PLAYER_SESSION& s) { return s.finish_intro_comic(); }},
    {"levels", [](PLAYER_SESSION& s) { return s.open_pack(1); }},
    {"level_start", [](PLAYER_SESSION& s) { return s.open_level(1); }},
    {"playing", [](PLAYER_SESSION& s) { return s.start_play(); }},
    {"result", [](PLAYER_SESSION& s) { return s.win_level(); }},
    {"trophies", [](PLAYER_SESSION& s) { return s.leave_result() && s.open_trophies(); }},
    {"options", [](PLAYER_SESSION& s) { return s.open_options(); }},
    {"credits", [](PLAYER_SESSION& s) { return s.open_credits(); }},
    {"help", [](PLAYER_SESSION& s) { return s.close_credits() && s.close_options() && s.open_help(); }},
};
constexpr int STAND_COUNT = sizeof STANDS / sizeof STANDS[0];

long g_frames = 0;
KEL::KC_CALLBACK g_game_render;

int counting_render(intptr_t data)
{
    ++g_frames;
    g_game_render.m_user_data = data;
    return KEL::call_slot(&g_game_render);
}

KEL::KC_CALLBACK g_counting_render{0, "", counting_render};

void count_frames()
{
    g_game_render = *KEL::g_on_render;
    KEL::g_on_render = &g_counting_render;
}

void frames(PLAYER_SESSION& game, long count)
{
    const long end = g_frames + count;
    while (g_frames < end && KEL::g_app->m_running)
        game.play_on(1);
}

void set_renderer_threads(bool on)
{
    if (on)
        unsetenv("LP_NUM_THREADS");
    else
        setenv("LP_NUM_THREADS", "0", 1);
}

long peak_kb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The step that failed, for the parent's message.
struct FAILED_STEP {
    char name[48] = {};
    void set(const char* step) { std::strncpy(name, step ? step : "?", sizeof name - 1); }
};

struct PEAK_RESULT {
    long peak_kb = 0;
    long anonymous_kb = 0; // the most seen after a step
    long texture_kb = 0;   // the most seen after a step
    FAILED_STEP failed;
};

void BM_SessionPeakMemory(benchmark::State& state)
{
    game_child::prepare("mahjong-bench-session");
    set_renderer_threads(state.range(0) != 0);
    PEAK_RESULT result;
    for (auto _ : state) {
        std::filesystem::remove_all(std::getenv("XDG_DATA_HOME"));
        result = game_child::run<PEAK_RESULT>([] {
            PLAYER_SESSION game;
            PEAK_RESULT peak;
            auto sample = [&](bool ok) {
                peak.anonymous_kb = std::max(peak.anonymous_kb, game_child::rollup_kb("Anonymous:"));
                peak.texture_kb = std::max(peak.texture_kb, game_child::texture_kb());
                return ok;
            };
            bool ok = true;
            for (const STAND& stand : STANDS)
                ok = ok && sample(stand.reach(game));
            // The help closed, two more levels of pack 1, then the title.
            ok = ok && sample(game.close_help() && game.open_packs() && game.open_pack(1));
            for (int level = 2; level <= 3 && ok; ++level) {
                ok = game.open_level(level) && game.start_play() && game.win_level() && game.leave_result();
                sample(ok);
            }
            ok = ok && sample(game.back_to_title());
            if (!ok) {
                peak.failed.set(game.m_failed);
                game_child::send_result(peak);
            }
            peak.peak_kb = peak_kb();
            game_child::send_result(peak);
        });
        if (result.peak_kb == 0) {
            state.SkipWithError(result.failed.name[0] ? result.failed.name : "the session did not end");
            return;
        }
    }
    set_renderer_threads(true);
    state.counters["peak_MB"] = result.peak_kb / 1024.0;
    state.counters["anonymous_MB"] = result.anonymous_kb / 1024.0;
    state.counters["textures_MB"] = result.texture_kb / 1024.0;
}

struct GROWTH_RESULT {
    long growth_kb[STAND_COUNT] = {};
    bool stayed[STAND_COUNT] = {};
    bool done = false;
    FAILED_STEP failed;
};

constexpr long WARM_UP_FRAMES = 1000;
constexpr long MEASURED_FRAMES = 10000;

// What the stand shows, to tell that 10,000 frames later it still does.
struct SHOWN {
    SCREEN_ID screen;
    bool options, credits, help;
    bool operator==(const SHOWN& o) const
    {
        return screen == o.screen && options == o.options && credits == o.credits && help == o.help;
    }
};

SHOWN shown(MAHJONG_GAME_MANAGER& m)
{
    return {m.m_current_screen, m.m_options_open, m.m_options.m_credits_open, m.m_help_open};
}

void BM_FrameMemoryGrowth(benchmark::State& state)
{
    game_child::prepare("mahjong-bench-frames");
    set_renderer_threads(state.range(0) != 0);
    GROWTH_RESULT result;
    for (auto _ : state) {
        std::filesystem::remove_all(std::getenv("XDG_DATA_HOME"));
        result = game_child::run<GROWTH_RESULT>([] {
            PLAYER_SESSION game;
            GROWTH_RESULT growth;
            for (int i = 0; i < STAND_COUNT; ++i) {
                if (!STANDS[i].reach(game)) {
                    growth.failed.set(game.m_failed);
                    game_child::send_result(growth);
                }
                if (i == 0)
                    count_frames();
                const SHOWN before_shown = shown(game.manager());
                frames(game, WARM_UP_FRAMES);
                const long before = game_child::resident_kb();
                frames(game, MEASURED_FRAMES);
                growth.growth_kb[i] = game_child::resident_kb() - before;
                growth.stayed[i] = shown(game.manager()) == before_shown;
            }
            growth.done = true;
            game_child::send_result(growth);
        });
        if (!result.done) {
            state.SkipWithError(result.failed.name[0] ? result.failed.name : "the frames did not run to their end");
            return;
        }
    }
    set_renderer_threads(true);
    for (int i = 0; i < STAND_COUNT; ++i) {
        if (!result.stayed[i]) {
            state.SkipWithError((std::string(STANDS[i].name) + " did not stay on screen").c_str());
            return;
        }
        state.counters[std::string(STANDS[i].name) + "_growth_kB"] = static_cast<double>(result.growth_kb[i]);
    }
}

BENCHMARK(BM_SessionPeakMemory)->ArgName("renderer_threads")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_FrameMemoryGrowth)->ArgName("renderer_threads")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
