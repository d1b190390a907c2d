/*
 * Exercises the file helpers and the path setup against real files in a test tree that each test
 * builds for itself. Besides the plain successes, the tests pin down the failure results: false
 * from the helpers that change files, -1 from those that inspect or list, and null when no user
 * data folder can be named. Two tests alter state that belongs to the whole process, the
 * environment and the current directory, and end by setting it back for the tests that follow.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "engine/resources/file_utils.h"
#include "engine/resources/paths.h"
#include "resource_tree.h"

using namespace KEL;
namespace fs = std::filesystem;

namespace {

TEST(FILE_SIGNATURE, OnlyPkThreeIsAZipArchive)
{
    RESOURCE_TREE tree;
    // Three bytes decide the signature: "PK\x03" alone is enough, "PK" is too short, and a newline
    // in between is not skipped. An archive without entries starts with "PK\x05\x06" and so gives
    // 0. A file that can't be opened gives -1 instead, which keeps it apart from one of another
    // kind.
    struct CASE {
        std::string contents;
        int result;
    } cases[] = {
        {std::string("PK\x03\x04rest", 7), KC_ZIP_SIGNATURE},
        {"PK\x03", KC_ZIP_SIGNATURE},
        {"PK", 0},
        {"", 0},
        {"P\nK\x03", 0},
        {"PK\n\x03", 0},
        {std::string("PK\x05\x06", 4), 0},
        {"<?xml", 0},
    };
    for (const CASE& c : cases) {
        tree.write("file", c.contents);
        EXPECT_EQ(get_file_signature(tree.path("file").c_str()), c.result) << c.contents;
    }
    EXPECT_EQ(get_file_signature(tree.path("missing").c_str()), -1);
    EXPECT_EQ(get_file_signature(nullptr), -1);
}

TEST(FILE_HELPERS, MakeDirectoriesBuildsEveryMissingFolder)
{
    RESOURCE_TREE tree;
    EXPECT_TRUE(make_directories(tree.path("a/b/c").c_str()));
    EXPECT_TRUE(fs::is_directory(tree.path("a/b/c")));
    // Backslashes count as separators and a trailing slash is accepted, so this adds only "d"
    // below the existing "a/b".
    EXPECT_TRUE(make_directories(tree.path("a\\b\\d/").c_str()));
    EXPECT_TRUE(fs::is_directory(tree.path("a/b/d")));
    // A folder that already exists counts as success; a regular file in the middle of the path, as
    // below, does not.
    EXPECT_TRUE(make_directories(tree.path("a/b").c_str()));
    tree.write("file", "x");
    EXPECT_FALSE(make_directories(tree.path("file/below").c_str()));
    EXPECT_FALSE(make_directories(nullptr));
}

TEST(FILE_HELPERS, TruncateEmptiesOnlyExistingFiles)
{
    RESOURCE_TREE tree;
    tree.write("player/player.xml", "<player/>");
    EXPECT_TRUE(truncate_file(tree.path("player/player.xml").c_str()));
    EXPECT_EQ(fs::file_size(tree.path("player/player.xml")), 0u);

    // The call fails because the file doesn't exist and is not created, yet the folders leading to
    // it are. Callers can't take false to mean that nothing changed on disk.
    EXPECT_FALSE(truncate_file(tree.path("new/folder/file.xml").c_str()));
    EXPECT_TRUE(fs::is_directory(tree.path("new/folder")));
    EXPECT_FALSE(fs::exists(tree.path("new/folder/file.xml")));
    EXPECT_FALSE(truncate_file("no_separator.xml"));
}

TEST(FILE_HELPERS, DeletePathRemovesTreesButNeverFollowsLinks)
{
    RESOURCE_TREE tree;
    tree.write("doomed/a.txt", "a");
    tree.write("doomed/sub/deeper/b.txt", "b");
    tree.write("keep/precious.txt", "p");
    // The link sits inside the doomed tree but points outside it. Deletion must remove the link
    // itself; following it would take precious.txt along.
    fs::create_directory_symlink(tree.path("keep"), tree.path("doomed/link"));

    EXPECT_TRUE(delete_path(tree.path("doomed").c_str()));
    EXPECT_FALSE(fs::exists(tree.path("doomed")));
    EXPECT_TRUE(fs::exists(tree.path("keep/precious.txt")));

    EXPECT_TRUE(delete_path(tree.path("keep/precious.txt").c_str()));
    // The file went with the call before, so deleting a path that is already gone reports false.
    EXPECT_FALSE(delete_path(tree.path("keep/precious.txt").c_str()));
    EXPECT_FALSE(delete_path(nullptr));
}

TEST(FILE_HELPERS, ListDirectorySeparatesFilesFromFoldersInNameOrder)
{
    RESOURCE_TREE tree;
    tree.write("b.png", "");
    tree.write("a.xml", "");
    tree.write("c.xml", "");
    tree.write("folder/inner.xml", "");
    std::vector<std::string> files;
    // The files were written as b, a, c, so creation order can't pass for name order. The count of
    // 3 also shows that folder/inner.xml is not reached: the listing stays on one level.
    EXPECT_EQ(list_directory(tree.root().c_str(), files, LIST_FILES, "*"), 3);
    EXPECT_EQ(files, (std::vector<std::string>{"a.xml", "b.png", "c.xml"}));
    std::vector<std::string> xml;
    // The filter is the extension without its dot, which leaves out b.png.
    list_directory(tree.root().c_str(), xml, LIST_FILES, "xml");
    EXPECT_EQ(xml, (std::vector<std::string>{"a.xml", "c.xml"}));
    std::vector<std::string> folders;
    list_directory(tree.root().c_str(), folders, LIST_FOLDERS, "*");
    EXPECT_EQ(folders, (std::vector<std::string>{"folder"}));
    EXPECT_EQ(list_directory(tree.path("missing").c_str(), folders, LIST_FILES, "*"), -1);
}

TEST(FILE_HELPERS, UserDataFolderFollowsXdgThenHome)
{
    // Copied into strings before the variables change, since setenv may invalidate what getenv
    // returned. The check for null matters because a std::string can't be built from a null
    // pointer.
    const std::string saved_data = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    const std::string saved_home = std::getenv("HOME") ? std::getenv("HOME") : "";

    setenv("XDG_DATA_HOME", "/data/home", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_STREQ(get_user_data_folder(), "/data/home");
    // An empty variable is treated like an unset one, so the folder falls back to the one below
    // HOME.
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_STREQ(get_user_data_folder(), "/home/player/.local/share");
    unsetenv("XDG_DATA_HOME");
    unsetenv("HOME");
    EXPECT_EQ(get_user_data_folder(), nullptr);

    setenv("XDG_DATA_HOME", saved_data.c_str(), 1);
    setenv("HOME", saved_home.c_str(), 1);
}

TEST(FILE_HELPERS, SafeSaveReplacesWholeOrNotAtAll)
{
    RESOURCE_TREE tree;
    tree.write("player.xml", "old");
    const std::string path = tree.path("player.xml");
    // 12 is the length of "new contents", passed separately from the text.
    EXPECT_TRUE(save_file_safely(path.c_str(), "new contents", 12));
    EXPECT_EQ(tree.read("player.xml"), "new contents");
    // Unlike truncate_file, saving does not create the missing folder.
    EXPECT_FALSE(save_file_safely(tree.path("missing/player.xml").c_str(), "x", 1));
    std::vector<std::string> names;
    list_directory(tree.root().c_str(), names, LIST_FILES, "*");
    EXPECT_EQ(names, (std::vector<std::string>{"player.xml"}));   // no temporary left
}

TEST(PATHS, ResourcesBelowTheStartFolderBecomesCurrent)
{
    RESOURCE_TREE tree;
    const fs::path before = fs::current_path();
    fs::current_path(tree.root());
    // Asked for after the move and through the same helper, so both sides of the comparisons below
    // spell the path alike. It is copied because init changes the current directory.
    const std::string start = get_current_directory();

    KC_PATHS paths;
    paths.init();
    EXPECT_EQ(paths.m_start_folder, start + "/");
    EXPECT_EQ(paths.m_resources_folder, start + "/Resources/");
    EXPECT_EQ(paths.m_current_folder, paths.m_resources_folder);
    EXPECT_TRUE(fs::is_directory(tree.path("Resources")));
    EXPECT_EQ(std::string(get_current_directory()) + "/", paths.m_resources_folder);
    EXPECT_EQ(g_paths, &paths);

    // init left the global pointing at the local object, which would dangle once this test
    // returns.
    g_paths = nullptr;
    fs::current_path(before);
}

} // namespace
