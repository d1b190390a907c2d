// Resident memory of the game driven in a child process by the test harness
// (virtual clock, input through SDL's queue): the peak of a session that
// visits every screen, and the growth over 10,000 frames standing on each
// screen. Run with the renderer's threads (llvmpipe's default) and with
// LP_NUM_THREADS=0, which leaves the game's own share.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>

#include "game_child.h"
#include "game/profile/player.h"
#include "tests/support/shell_harness.h"

namespace {

struct VISIT {
    SCREEN_ID id;
    const char* name;
};

// The screens a player meets, in a session's order.
constexpr VISIT SCREENS[] = {
    {SCREEN_TITLE, "title"},
    {SCREEN_PLAYERS, "players"},
    {SCREEN_INTRO_COMIC, "intro"},
    {SCREEN_PACKS, "packs"},
    {SCREEN_LEVELS, "levels"},
    {SCREEN_TROPHIES, "trophies"},
    {SCREEN_FINALE_COMIC, "finale"},
};
constexpr int SCREEN_COUNT = sizeof SCREENS / sizeof SCREENS[0];

long g_frames = 0;
KEL::KC_CALLBACK g_game_render;

int counting_render(intptr_t data)
{
    ++g_frames;
    g_game_render.m_user_data = data;
    return KEL::call_slot(&g_game_render);
}

KEL::KC_CALLBACK g_counting_render{0, "", counting_render};

// The game loaded to its title with a named player; frames counted.
bool start(SHELL_HARNESS& game)
{
    if (!game.start() || !game.load())
        return false;
    g_game_render = *KEL::g_on_render;
    KEL::g_on_render = &g_counting_render;
    game.run_seconds(1.0f);
    game.click(512, 470); // Play: the first start asks for a name
    game.run_seconds(0.6f);
    game.type_text("B");
    game.key(SDLK_RETURN);
    game.run_seconds(0.6f);
    return !game.manager().m_player->m_name.empty();
}

void visit(SHELL_HARNESS& game, SCREEN_ID id)
{
    game.manager().m_requested_screen = id;
    game.manager().change_screen();
    game.run_seconds(1.0f);
}

void frames(SHELL_HARNESS& game, long count)
{
    const long end = g_frames + count;
    while (g_frames < end && KEL::g_app->m_running)
        game.step(1);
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

struct PEAK_RESULT {
    long peak_kb = 0;
};

void BM_SessionPeakMemory(benchmark::State& state)
{
    game_child::prepare("mahjong-bench-session");
    set_renderer_threads(state.range(0) != 0);
    PEAK_RESULT result;
    for (auto _ : state) {
        std::filesystem::remove_all(std::getenv("XDG_DATA_HOME"));
        result = game_child::run<PEAK_RESULT>([] {
            SHELL_HARNESS game;
            if (!start(game))
                return;
            for (const VISIT& screen : SCREENS)
                visit(game, screen.id);
            visit(game, SCREEN_TITLE);
            game_child::send_result(PEAK_RESULT{peak_kb()});
        });
        if (result.peak_kb == 0) {
            state.SkipWithError("the session did not end");
            return;
        }
    }
    set_renderer_threads(true);
    state.counters["peak_MB"] = result.peak_kb / 1024.0;
}

struct GROWTH_RESULT {
    long growth_kb[SCREEN_COUNT] = {};
    bool done = false;
};

constexpr long WARM_UP_FRAMES = 1000;
constexpr long MEASURED_FRAMES = 10000;

void BM_FrameMemoryGrowth(benchmark::State& state)
{
    game_child::prepare("mahjong-bench-frames");
    set_renderer_threads(state.range(0) != 0);
    GROWTH_RESULT result;
    for (auto _ : state) {
        std::filesystem::remove_all(std::getenv("XDG_DATA_HOME"));
        result = game_child::run<GROWTH_RESULT>([] {
            SHELL_HARNESS game;
            if (!start(game))
                return;
            GROWTH_RESULT growth;
            for (int i = 0; i < SCREEN_COUNT; ++i) {
                visit(game, SCREENS[i].id);
                frames(game, WARM_UP_FRAMES);
                const long before = game_child::resident_kb();
                frames(game, MEASURED_FRAMES);
                growth.growth_kb[i] = game_child::resident_kb() - before;
            }
            growth.done = true;
            game_child::send_result(growth);
        });
        if (!result.done) {
            state.SkipWithError("the frames did not run to their end");
            return;
        }
    }
    set_renderer_threads(true);
    for (int i = 0; i < SCREEN_COUNT; ++i)
        state.counters[std::string(SCREENS[i].name) + "_growth_kB"] = static_cast<double>(result.growth_kb[i]);
}

BENCHMARK(BM_SessionPeakMemory)->ArgName("renderer_threads")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_FrameMemoryGrowth)->ArgName("renderer_threads")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
