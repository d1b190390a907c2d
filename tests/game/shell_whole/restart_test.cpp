// The game killed outright at random moments of a play session: every next
// start finds a whole player file (or its backup) and loses at most the
// level that was not saved yet.
#include "tests/game/shell_title/title_fixture.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

namespace {

constexpr int KILLS = 20;

class RESTART : public TITLE_GAME {
protected:
    // The child's session: start, name the first player, then clear levels
    // one after another as the result screen records them, each saved at
    // once. Reports through the pipe what the start found, then every level
    // whose save has returned.
    [[noreturn]] void session(int report)
    {
        if (!m_game.start() || !m_game.load())
            _exit(2);
        m_game.run_seconds(1.0f);
        MAHJONG_GAME_MANAGER& game = manager();
        if (game.m_player->m_name.empty()) {
            m_game.click(PLAY_X, PLAY_Y);
            enter_name("Kim");
        }
        if (game.m_player->m_name != L"Kim")
            _exit(3);
        MAHJONG_PLAYER& player = *game.m_player;
        int found = 0;
        while (found < PLAYER_LEVELS && player.m_level_stars[found] > 0)
            ++found;
        send(report, found);
        for (int index = found; index < PLAYER_LEVELS; ++index) {
            m_game.run_seconds(0.5f); // some play on the way
            const int pack = index / PLAYER_LEVELS_PER_PACK + 1, level = index % PLAYER_LEVELS_PER_PACK + 1;
            player.m_level_stars[index] = 1 + index % 3;
            player.record_max_score(pack, level, 1000 + index);
            player.m_totalscore += 1000 + index;
            player.m_lastpack = pack;
            player.m_lastlevel = level;
            if (player.save() != 1)
                _exit(4);
            send(report, index + 1);
        }
        // All cleared: the player looks on until the end comes.
        for (;;)
            m_game.step(1);
    }

    static void send(int fd, int value) { (void)!write(fd, &value, sizeof value); }

    // A file is whole when it reads and holds the player.
    static bool whole(const std::string& path)
    {
        pugi::xml_document doc;
        if (!doc.load_file(path.c_str()))
            return false;
        for (pugi::xml_node node : doc.children("player"))
            if (std::string(node.attribute("name").value()) == "Kim")
                return true;
        return false;
    }
};

TEST_F(RESTART, KilledAtRandomMomentsTheNextStartFindsEverySavedLevel)
{
    std::mt19937 random(21);
    // Most kills fall into the session, counted from its start so that a
    // busy machine cannot push them all into loading; every fifth falls
    // into the start itself.
    std::uniform_int_distribution<int> session_ms(0, 1500), start_ms(0, 400);
    int saved = 0; // levels whose save returned before a kill
    bool named = false;
    for (int kill_number = 1; kill_number <= KILLS; ++kill_number) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(ends[0]);
            session(ends[1]);
        }
        close(ends[1]);
        const bool in_start = kill_number % 5 == 0;
        std::vector<int> reports;
        int value = 0;
        if (!in_start) {
            pollfd started{ends[0], POLLIN, 0};
            ASSERT_EQ(poll(&started, 1, 120000), 1) << "kill " << kill_number << ": the session never started";
        }
        // The first kill waits for one saved level too, so that a busy machine
        // cannot keep every kill ahead of the first save.
        while (kill_number == 1 && reports.size() < 2 && read(ends[0], &value, sizeof value) == sizeof value)
            reports.push_back(value);
        const int wait = in_start ? start_ms(random) : session_ms(random);
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        while (read(ends[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value))
            reports.push_back(value);
        close(ends[0]);
        const std::string when = "kill " + std::to_string(kill_number) + (in_start ? " into the start" : " into the session")
            + " after " + std::to_string(wait) + " ms";
        // A child that ended by itself failed its own checks.
        ASSERT_TRUE(WIFSIGNALED(status)) << when << ": status " << WEXITSTATUS(status);
        if (!reports.empty()) {
            EXPECT_GE(reports.front(), saved) << when << ": the start lost saved levels";
            EXPECT_LE(reports.front(), saved + 1) << when;
            named = true;
            saved = std::max(saved, reports.back());
        }
        if (named) {
            EXPECT_TRUE(whole(player_path()) || whole(player_path() + ".bak"))
                << when << ": neither player.xml nor its backup is whole";
        }
    }
    // The kills have to fall into the session, not all into loading.
    EXPECT_GT(saved, 0);
    std::printf("%d levels saved over %d kills\n", saved, KILLS);

    // One last start in this process reads back what was saved.
    start_game();
    MAHJONG_PLAYER& player = *manager().m_player;
    EXPECT_EQ(player.m_name, L"Kim");
    int cleared = 0;
    while (cleared < PLAYER_LEVELS && player.m_level_stars[cleared] > 0)
        ++cleared;
    EXPECT_GE(cleared, saved);
    EXPECT_LE(cleared, saved + 1);
    for (int index = 0; index < cleared; ++index)
        EXPECT_EQ(player.m_level_stars[index], 1 + index % 3) << index;
}

} // namespace
