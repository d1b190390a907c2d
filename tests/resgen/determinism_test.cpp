/*
 * Runs the resource generator as a separate process and judges it by its exit status and the files
 * it leaves. One test generates a second tree in a temporary folder and compares it with the built
 * one; the other feeds it copies of the sources, each spoiled in one file, and expects a failure
 * that names that file. Paths go into a shell command between single quotes, so none of them may
 * contain a single quote.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, so a caller that must tell missing from
// empty checks existence first.
std::string read_all(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

// A second run of the generator must give the tree the build made, byte for byte.
TEST(Generator, SecondRunGivesIdenticalBytes)
{
    const TEMP_FOLDER work_folder("resgen-again");
    const fs::path work = work_folder.path();
    const fs::path again = work / "Resources";
    const std::string command = std::string("'") + RESGEN_PROGRAM + "' --out '" + again.string() + "' --source '" +
                                KEL_SOURCE_DIR + "/resources' --password '" + KEL_REPOSITORY_PASSWORD + "' --font '" +
                                RESGEN_FONT + "' --bold-font '" + RESGEN_BOLD_FONT + "' --cjk-font '" +
                                RESGEN_CJK_FONT + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const fs::path built = KEL_TEST_RESOURCES;
    size_t compared = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(built)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path relative = fs::relative(entry.path(), built);
        ASSERT_TRUE(fs::exists(again / relative)) << relative;
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both contents, often binary,
        // on a mismatch.
        EXPECT_TRUE(read_all(entry.path()) == read_all(again / relative)) << relative << " differs";
        ++compared;
    }
    size_t made = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(again))
        made += entry.is_regular_file();
    // The loop above finds missing and changed files only. Since each built file has a partner in
    // the new tree, equal counts rule out extra ones.
    EXPECT_EQ(made, compared) << "the second run made other files";
    // Without a lower bound, two empty trees would pass as identical.
    EXPECT_GT(compared, 140u);
}

// A source the generator cannot use fails the run, naming the file.
TEST(Generator, BrokenSourceFailsNamingTheFile)
{
    struct BROKEN {
        const char* file;    // below resources/
        const char* content;
        // True adds content to the end of the copied file; false replaces the whole file.
        bool append;
    };
    const BROKEN cases[] = {
        {"config/game.xml", "<game><lang value=\"english\"></game>", false},
        {"texts/english.txt", "title_btn_play\tPlay again\n", true},
        {"levels/shapes.txt", "\nanimal half blot\n#x#\n", true},
    };
    for (const BROKEN& broken : cases) {
        const TEMP_FOLDER work_folder("resgen-broken");
        const fs::path work = work_folder.path();
        fs::create_directories(work / "source");
        // Each case starts from a fresh copy, so the fault of one case cannot cause the failure
        // expected of the next.
        fs::copy(fs::path(KEL_SOURCE_DIR) / "resources", work / "source", fs::copy_options::recursive);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the generator starts.
        std::ofstream(work / "source" / broken.file, broken.append ? std::ios::app : std::ios::trunc) << broken.content;
        const std::string log = (work / "log.txt").string();
        const std::string command = std::string("'") + RESGEN_PROGRAM + "' --out '" + (work / "Resources").string() +
                                    "' --source '" + (work / "source").string() + "' --password p --font '" +
                                    RESGEN_FONT + "' --bold-font '" + RESGEN_BOLD_FONT + "' --cjk-font '" +
                                    RESGEN_CJK_FONT + "' 2>'" + log + "'";
        EXPECT_NE(std::system(command.c_str()), 0) << broken.file;
        // Only standard error is sent to the log, so the name must appear there; the bare file
        // name is enough, without its folder.
        EXPECT_NE(read_all(log).find(fs::path(broken.file).filename().string()), std::string::npos)
            << broken.file << ": " << read_all(log);
    }
}
