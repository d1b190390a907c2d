// The game program as a player starts it: its own process on the offscreen
// driver, a private data folder, a Resources tree beside it, ended by a
// close request (SIGTERM reaches SDL as a quit event).
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct RUN {
    int status = -1; // exit status, or -1 when it did not exit by itself
    std::string errors;
};

// A Resources tree of links to the generated one, with some files replaced
// (an empty text removes the file).
fs::path make_tree(const std::string& name, const std::map<std::string, std::string>& replaced)
{
    const fs::path root = fs::path(std::getenv("XDG_DATA_HOME")) / ("tree-" + name);
    fs::remove_all(root);
    const fs::path source = KEL_TEST_RESOURCES;
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        const fs::path relative = fs::relative(entry.path(), source);
        const fs::path target = root / "Resources" / relative;
        if (entry.is_directory()) {
            fs::create_directories(target);
            continue;
        }
        fs::create_directories(target.parent_path());
        const auto change = replaced.find(relative.string());
        if (change == replaced.end())
            fs::create_symlink(entry.path(), target);
        else if (!change->second.empty())
            std::ofstream(target) << change->second;
    }
    return root;
}

// Starts the game in `folder`, waits until `ready` exists (or a timeout),
// sends SIGTERM, and waits for the end.
RUN run_game(const fs::path& folder, const fs::path& data_home, const fs::path& ready, double seconds = 20)
{
    const fs::path errors = folder / "stderr.txt";
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0)
            _exit(120);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        setenv("XDG_DATA_HOME", data_home.c_str(), 1);
        if (!freopen(errors.c_str(), "w", stderr))
            _exit(121);
        execl(KEL_GAME_PROGRAM, "mahjong", static_cast<char*>(nullptr));
        _exit(122);
    }
    RUN run;
    int status = 0;
    const auto start = std::chrono::steady_clock::now();
    bool ended = false;
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            ended = true;
            break;
        }
        if (!ready.empty() && fs::exists(ready))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!ended) {
        // Loading has finished once the title stands: give it a moment.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    run.errors = text.str();
    return run;
}

fs::path data_home(const std::string& name)
{
    const fs::path home = fs::path(std::getenv("XDG_DATA_HOME")) / ("home-" + name);
    fs::remove_all(home);
    fs::create_directories(home);
    return home;
}

fs::path player_file(const fs::path& home)
{
    return home / "studio" / "mahjong" / "player.xml";
}

TEST(GameProcess, StartsLoadsAndEndsWithStatusZeroOnACloseRequest)
{
    const fs::path folder = make_tree("plain", {});
    const fs::path home = data_home("plain");
    const RUN run = run_game(folder, home, player_file(home));
    EXPECT_EQ(run.status, 0) << run.errors;
    pugi::xml_document file;
    EXPECT_TRUE(file.load_file(player_file(home).c_str()));
    // A normal run says nothing on the console.
    EXPECT_EQ(run.errors.find("mahjong:"), std::string::npos) << run.errors;
}

TEST(GameProcess, NoLanguageStopsTheStartWithAReason)
{
    struct CASE {
        const char* name;
        std::string game_xml;
        const char* reason;
    };
    const CASE cases[] = {
        {"no-game-xml", "", "game.xml"},
        {"broken-game-xml", "<game><lang", "game.xml"},
        {"no-lang", "<game/>", "no language"},
        {"missing-folder", "<game><lang value=\"klingon\"/></game>", "klingon"},
    };
    for (const CASE& c : cases) {
        const fs::path folder = make_tree(c.name, {{"XML/config/game.xml", c.game_xml}});
        const fs::path home = data_home(c.name);
        const RUN run = run_game(folder, home, {}, 20);
        EXPECT_NE(run.status, 0) << c.name;
        EXPECT_NE(run.status, -1) << c.name;
        EXPECT_NE(run.errors.find(c.reason), std::string::npos) << c.name << ": " << run.errors;
        EXPECT_FALSE(fs::exists(player_file(home))) << c.name;
    }
}

TEST(GameProcess, AnEditionsFileThatStopsTheStartEndsWithStatusOne)
{
    const fs::path folder = make_tree(
        "edition", {{"XML/config/editions.xml",
                     "<edition><exe_file param=\"launcher\"/><url_file param=\"\"/>"
                     "<run_if_exe_lost param=\"false\"/><run_if_url_lost param=\"true\"/></edition>"}});
    const fs::path home = data_home("edition");
    const RUN run = run_game(folder, home, {}, 20);
    EXPECT_EQ(run.status, 1) << run.errors;
    // No manager, no loading: the player file is never made.
    EXPECT_FALSE(fs::exists(player_file(home)));
}

TEST(GameProcess, ADamagedPlayerFileIsKeptAndTheGameStarts)
{
    const fs::path folder = make_tree("damaged", {});
    const fs::path home = data_home("damaged");
    fs::create_directories(player_file(home).parent_path());
    std::ofstream(player_file(home)) << "<player name=\"Anna\"><levels";
    const fs::path kept = player_file(home).string() + ".damaged";
    const RUN run = run_game(folder, home, kept);
    EXPECT_EQ(run.status, 0) << run.errors;
    ASSERT_TRUE(fs::exists(kept));
    std::ifstream in(kept);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "<player name=\"Anna\"><levels");
    pugi::xml_document file;
    EXPECT_TRUE(file.load_file(player_file(home).c_str()));
}

TEST(GameProcess, WithoutTextTableOrFontsTheGameStillRuns)
{
    // The language folder is there but empty: no strings.xml, and so no
    // font names either.
    const fs::path folder = make_tree("no-texts", {{"data/localization/english/strings.xml", ""}});
    const fs::path home = data_home("no-texts");
    const RUN run = run_game(folder, home, player_file(home));
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.errors.find("strings.xml"), std::string::npos) << run.errors;
}

} // namespace

namespace {

// The game meets a damaged data file at start: it goes on with its fallback
// (or stops with a status of its own), never crashes, and the player's file
// comes through whole.
TEST(GameProcess, DamagedDataFilesNeverCrashTheStartNorHarmThePlayerFile)
{
    const std::string garbage = "<effects><fade_in_out_time val=\"0.3\"/><broken";
    const std::string not_a_zip = "PK\x03\x04 this archive ends here";
    const std::string ogg = [] {
        std::ifstream in(KEL_SOURCE_DIR "/tests/engine/sound/fixtures/ogg-fpe-res2_inverse.ogg", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    struct CASE {
        const char* name;
        const char* file;
        std::string bytes;
        const char* named; // what stderr names, or null
    };
    const CASE cases[] = {
        {"consts", "XML/config/consts.xml", garbage, "consts.xml"},
        {"fx-params", "XML/config/fx_params.xml", garbage, "fx_params.xml"},
        // tiles.xml is first read when a level is dealt.
        {"tiles", "XML/config/tiles.xml", garbage, nullptr},
        {"strings", "data/localization/english/strings.xml", "<Workbook><Row", "strings.xml"},
        {"fonts", "data/fonts", not_a_zip, nullptr},
        {"surface", "data/surface", not_a_zip, nullptr},
        {"picture", "Cursor.png", "\x89PNG\r\n\x1a\n broken", nullptr},
        {"sound", "button_click.ogg", ogg, nullptr},
    };
    const std::string player =
        "<player name=\"Anna\" money=\"1234\"><levels/></player>\n<lastplayer name=\"Anna\"/>\n";
    // Every case in its own process at once: each needs a few seconds.
    std::vector<fs::path> homes;
    std::vector<RUN> runs(std::size(cases));
    std::vector<std::thread> starts;
    for (const CASE& c : cases) {
        const fs::path folder = make_tree(std::string("bad-") + c.name, {{c.file, c.bytes}});
        homes.push_back(data_home(std::string("bad-") + c.name));
        fs::create_directories(player_file(homes.back()).parent_path());
        std::ofstream(player_file(homes.back())) << player;
        starts.emplace_back([&runs, folder, home = homes.back(), i = starts.size()] {
            // The player file is read and rewritten once loading has run.
            runs[i] = run_game(folder, home, {}, 8);
        });
    }
    for (std::thread& start : starts)
        start.join();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const CASE& c = cases[i];
        EXPECT_NE(runs[i].status, -1) << c.name << ": the game crashed or hung\n" << runs[i].errors;
        pugi::xml_document file;
        ASSERT_TRUE(file.load_file(player_file(homes[i]).c_str())) << c.name;
        EXPECT_STREQ(file.child("player").attribute("name").value(), "Anna") << c.name;
        if (c.named)
            EXPECT_NE(runs[i].errors.find(c.named), std::string::npos) << c.name << ": " << runs[i].errors;
    }
}

} // namespace
