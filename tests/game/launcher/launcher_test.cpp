/*
 * Checks how an edition's own program and web shortcut are launched, and the check that stops the
 * game when those files are lost. A recording spawner takes the place of the global one, so the
 * launch functions run in full while their argument lists are only stored. Each of these tests
 * works in its own temporary start folder and fills in the paths it needs in m_consts. The last
 * test is the exception and starts real processes through the POSIX spawner.
 */
#include "engine/platform/message_box.h"
#include "engine/platform/process.h"
#include "game/profile/mahjong_consts.h"
#include "game/shell/edition_check.h"
#include "game/shell/exit_launcher.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Stores each request instead of starting anything. It answers 1, the value the POSIX spawner
// gives for a successful start, so callers follow their success path.
class RECORDING_SPAWNER : public KEL::KC_PROCESS_SPAWNER {
public:
    int spawn(const std::vector<std::string>& arguments, bool search_path) override
    {
        m_calls.push_back({arguments, search_path});
        return 1;
    }
    struct CALL {
        std::vector<std::string> m_arguments;
        bool m_search_path;
    };
    std::vector<CALL> m_calls;
};

// A start folder of its own for every test, and the fake spawner in place.
class LAUNCHER : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep tests apart when several processes share the
        // temporary folder.
        m_folder = fs::path(::testing::TempDir()) / ("launcher_" + std::to_string(getpid()) + "_"
                                                      + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        // The folders must exist before the canonical call below, which fails on a missing path.
        fs::create_directories(m_folder / "fscommand");
        // Symbolic links in the temporary path are resolved here, and the closing slash lets a
        // relative name be appended directly.
        m_start = fs::canonical(m_folder).string() + "/";
        m_previous = KEL::g_process_spawner;
        KEL::g_process_spawner = &m_spawner;
    }
    void TearDown() override
    {
        // The global must stop pointing at m_spawner before the fixture is destroyed, or it would
        // dangle.
        KEL::g_process_spawner = m_previous;
        fs::remove_all(m_folder);
    }
    // Replaces any earlier file of that name, which lets a table of cases reuse one file. The
    // temporary stream is closed at the end of its statement, before the permissions change. The
    // parent folder must already exist.
    void write(const std::string& relative, const std::string& text, bool executable = false)
    {
        std::ofstream(m_folder / relative, std::ios::binary) << text;
        if (executable)
            fs::permissions(m_folder / relative, fs::perms::owner_exec, fs::perm_options::add);
    }

    fs::path m_folder;
    std::string m_start;
    RECORDING_SPAWNER m_spawner;
    KEL::KC_PROCESS_SPAWNER* m_previous = nullptr;
    MAHJONG_CONSTS m_consts;
};

TEST_F(LAUNCHER, StartsTheProgramWithAnArgumentVector)
{
    // The name holds spaces and a semicolon, which a shell would split. It has to arrive as one
    // unbroken argument, with no search through the path.
    write("fscommand/run me; rm -rf x", "#!/bin/sh\n", true);
    m_consts.exe_file = "fscommand/run me; rm -rf x";
    EXPECT_EQ(run_edition_program(m_consts, m_start), LAUNCH_STARTED);
    ASSERT_EQ(m_spawner.m_calls.size(), 1u);
    EXPECT_EQ(m_spawner.m_calls[0].m_arguments, (std::vector<std::string>{m_start + "fscommand/run me; rm -rf x"}));
    EXPECT_FALSE(m_spawner.m_calls[0].m_search_path);
}

TEST_F(LAUNCHER, RefusesProgramsThatAreNotSafeToStart)
{
    write("fscommand/plain.exe", "text");
    write("fscommand/tool", "#!/bin/sh\n", true);
    fs::create_directories(m_folder / "fscommand/folder");
    // The link itself lies inside the start folder and only its target lies outside, so the
    // decision has to rest on the resolved path.
    fs::create_symlink("/bin/sh", m_folder / "fscommand/link");
    struct CASE {
        std::string value;
        EXIT_LAUNCH_RESULT result;
    };
    // An empty value means nothing was configured and is told apart from a refusal. The last row
    // contains ".." but still resolves to a file inside the start folder, so it starts.
    const CASE cases[] = {
        {"", LAUNCH_NOTHING},
        {"fscommand/missing", LAUNCH_REFUSED},
        {"fscommand/plain.exe", LAUNCH_REFUSED},   // not executable
        {"fscommand/folder", LAUNCH_REFUSED},
        {"fscommand/link", LAUNCH_REFUSED},        // leads out of the start folder
        {"/bin/sh", LAUNCH_REFUSED},
        {"../../../../bin/sh", LAUNCH_REFUSED},
        {"fscommand/../fscommand/tool", LAUNCH_STARTED},
    };
    for (const CASE& test : cases) {
        m_consts.exe_file = test.value;
        EXPECT_EQ(run_edition_program(m_consts, m_start), test.result) << test.value;
    }
    // Only the last row may reach the spawner; a refused program must not be recorded at all.
    EXPECT_EQ(m_spawner.m_calls.size(), 1u);
}

TEST_F(LAUNCHER, OpensOnlyWebAddressesOfTheShortcut)
{
    struct CASE {
        std::string text;
        std::string url;   // empty: refused
    };
    // Section and key match in any letter case, blanks around the equals sign are dropped, and a
    // URL in another section is ignored. Other schemes, an address with a space, one without a
    // host and a key outside a section are refused.
    const CASE cases[] = {
        {"[InternetShortcut]\r\nURL=https://example.com/play?a=1\r\n", "https://example.com/play?a=1"},
        {"[other]\nURL=http://wrong.example\n[internetshortcut]\nurl = http://example.com\n", "http://example.com"},
        {"[InternetShortcut]\nURL=file:///etc/passwd\n", ""},
        {"[InternetShortcut]\nURL=javascript:alert(1)\n", ""},
        {"[InternetShortcut]\nURL=http://a b\n", ""},
        {"[InternetShortcut]\nURL=https://\n", ""},
        {"URL=http://example.com\n", ""},
        {"", ""},
    };
    m_consts.url_file = "play.url";
    for (const CASE& test : cases) {
        // Calls pile up in the spawner, so they are cleared for the counts below to cover this
        // case alone.
        m_spawner.m_calls.clear();
        write("play.url", test.text);
        const EXIT_LAUNCH_RESULT result = open_edition_url(m_consts, m_start);
        if (test.url.empty()) {
            EXPECT_EQ(result, LAUNCH_REFUSED) << test.text;
            EXPECT_TRUE(m_spawner.m_calls.empty()) << test.text;
            continue;
        }
        EXPECT_EQ(result, LAUNCH_STARTED) << test.text;
        ASSERT_EQ(m_spawner.m_calls.size(), 1u);
        // The opener is given by bare name, so unlike the edition's program it needs the path
        // search.
        EXPECT_EQ(m_spawner.m_calls[0].m_arguments, (std::vector<std::string>{"xdg-open", test.url}));
        EXPECT_TRUE(m_spawner.m_calls[0].m_search_path);
    }
    m_consts.url_file.clear();
    EXPECT_EQ(open_edition_url(m_consts, m_start), LAUNCH_NOTHING);
    m_consts.url_file = "missing.url";
    EXPECT_EQ(open_edition_url(m_consts, m_start), LAUNCH_REFUSED);
}

// Without consts.xml the editions file is never read: both paths stay empty
// and nothing is opened.
TEST_F(LAUNCHER, BlockWithoutConstsOpensNothing)
{
    load_consts(m_consts, nullptr, nullptr, nullptr);
    EXPECT_EQ(open_edition_url(m_consts, m_start), LAUNCH_NOTHING);
    EXPECT_EQ(run_edition_program(m_consts, m_start), LAUNCH_NOTHING);
    EXPECT_TRUE(m_spawner.m_calls.empty());
}

TEST_F(LAUNCHER, EditionCheckTable)
{
    write("play.url", "[InternetShortcut]\nURL=http://example.com\n");
    struct CASE {
        bool run_if_exe_lost;
        std::string exe;
        bool run_if_url_lost;
        std::string url;
        bool passes;
        // Null where the check passes and no message box may appear.
        const char* caption;
    };
    // The check asks only whether the path exists, so a folder is good enough for the program.
    // Where both files are lost, only the program's message is expected, which means the check
    // stops at the first failure.
    const CASE cases[] = {
        {true, "missing", true, "missing", true, nullptr},
        {false, "fscommand", false, "play.url", true, nullptr},
        {false, "", false, "", true, nullptr},   // an empty path names the start folder
        {false, "missing", false, "missing", false, "Error command file corrupted"},
        {true, "missing", false, "missing.url", false, "Error url file corrupted"},
    };
    for (const CASE& test : cases) {
        KEL::KC_RECORDING_MESSAGE_BOX box;
        m_consts.run_if_exe_lost = test.run_if_exe_lost;
        m_consts.exe_file = test.exe;
        m_consts.run_if_url_lost = test.run_if_url_lost;
        m_consts.url_file = test.url;
        EXPECT_EQ(check_edition_files(m_consts, m_start, box), test.passes) << test.exe << " " << test.url;
        if (!test.caption) {
            EXPECT_TRUE(box.m_shown.empty());
            continue;
        }
        ASSERT_EQ(box.m_shown.size(), 1u);
        EXPECT_EQ(box.m_shown[0].m_caption, test.caption);
        EXPECT_EQ(box.m_shown[0].m_text, "Some files are corrupted, please reinstall the game.");
    }
    // A nonzero code lets the caller of the process tell this stop from a normal exit.
    EXPECT_NE(EDITION_STOP_EXIT_CODE, 0);
}

// Success is 1, both for a full path and for a bare name found by the path search. A missing
// program and an empty argument list, which names no program, both give -1.
TEST(PosixSpawner, StartsAndRefuses)
{
    KEL::KC_POSIX_SPAWNER spawner;
    EXPECT_EQ(spawner.spawn({"/bin/true"}, false), 1);
    EXPECT_EQ(spawner.spawn({"true"}, true), 1);
    EXPECT_EQ(spawner.spawn({"/nonexistent/program"}, false), -1);
    EXPECT_EQ(spawner.spawn({}, false), -1);
}

} // namespace
