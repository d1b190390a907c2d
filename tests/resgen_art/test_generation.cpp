/*
 * Runs the generator itself under test: once more into a second folder to show that its output is
 * repeatable, and then on incomplete or damaged input to show that each step returns non-zero. The
 * repeat test compares against the shared art_output() tree, while the failure test builds its own
 * small tree and swaps one context path at a time.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "tests/resgen_art/art_output.h"

namespace fs = std::filesystem;

namespace {

std::string bytes_of(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write_text(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // generator step reads it.
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

TEST(ArtGeneration, TwoRunsWriteTheSameBytes)
{
    // The two runs differ in their output folder, so a path or time stamp written into a file
    // would show up as a byte difference.
    const fs::path first = art_output();
    const fs::path second = KEL_ART_OUTPUT "/run2";
    ASSERT_EQ(0, generate_art(second.string()));
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(first)) {
        if (!entry.is_regular_file())
            continue;
        ++files;
        const fs::path other = second / fs::relative(entry.path(), first);
        ASSERT_TRUE(fs::exists(other)) << other;
        EXPECT_EQ(bytes_of(entry.path()), bytes_of(other)) << entry.path();
    }
    // Guards against a nearly empty first tree, for which the loop would pass without comparing
    // much.
    EXPECT_GT(files, 40);
    // And the second run wrote no file the first did not.
    int second_files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(second))
        second_files += entry.is_regular_file() ? 1 : 0;
    // Each first-run file was found in the second tree, so equal counts mean the same set of
    // names.
    EXPECT_EQ(second_files, files);
}

TEST(ArtGeneration, BadInputFailsNamingNoSuccess)
{
    const fs::path root = KEL_ART_OUTPUT "/bad";
    // Also clears leftovers, since the cases below rely on the "missing" and "empty" paths not
    // existing.
    fs::remove_all(root);
    const fs::path sources = root / "sources";
    write_text(sources / "config" / "tiles.xml", "<tiles sizeX=\"48\" sizeY=\"62\"/>\n<layout rows=\"10\" columns=\"18\"/>\n");
    write_text(root / "out" / "data" / "localization" / "english" / "strings.xml", "<Workbook><broken>");

    RESGEN_CONTEXT no_sets = art_context((root / "out").string());
    no_sets.source_root = sources.string();
    EXPECT_NE(0, generate_pictures(no_sets)) << "tiles.xml without sets";

    RESGEN_CONTEXT no_tiles = art_context((root / "out").string());
    no_tiles.source_root = (root / "missing").string();
    EXPECT_NE(0, generate_pictures(no_tiles)) << "no tiles.xml";

    RESGEN_CONTEXT no_font = art_context((root / "out").string());
    no_font.font_path = (root / "missing.ttf").string();
    EXPECT_NE(0, generate_pictures(no_font)) << "missing face for labels";

    EXPECT_NE(0, generate_fonts(art_context((root / "out").string()))) << "damaged strings.xml";
    EXPECT_NE(0, generate_fonts(art_context((root / "empty").string()))) << "no strings.xml at all";
}
