/*
 * Checks the generated tree as a whole: that the files the configuration names are there, which
 * folders are archives, and that file names do not clash. Some names come from fixed lists here,
 * others from the generated game.xml, music.xml and particles.xml, so the tree is also tested
 * against itself. Listing goes through the shared helpers, which hide whether a folder is a
 * directory or an archive.
 */
#include "tests/resgen/resource_files.h"

#include "engine/resources/zip_archive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>

namespace fs = std::filesystem;

namespace {

const char* const k_config_files[] = {
    "consts.xml", "fx_params.xml", "editions.xml", "balance.xml", "tiles.xml", "music.xml", "game.xml",
    "title_screen_logo.xml", "loading_screen.xml", "legalinfo.xml", "particles.xml", "trophies.xml",
    "default_player.xml",
};

const char* const k_effects[] = {
    "button_click.ogg", "button_play_click.ogg", "button_level_click.ogg", "button_pack_click.ogg",
    "error.ogg", "trophie.ogg", "inc_multiplier.ogg", "bonus_ready.ogg", "use_bonus_shuffle.ogg",
    "tile_collapse.ogg", "tile_select.ogg", "level_normal.ogg", "level_good.ogg", "level_excellent.ogg",
    "pack_lock_broken.ogg", "money.ogg",
};

// A missing folder gives an empty list and so false, which makes the caller report the file as
// absent. The listing is read anew on each call.
bool listed(const std::string& folder, const std::string& name)
{
    const std::vector<std::string> names = list_folder(folder);
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

TEST(GeneratedTree, HoldsEveryConfigurationFileLevelAndText)
{
    for (const char* name : k_config_files)
        EXPECT_TRUE(listed("XML/config", name)) << name;
    for (int pack = 1; pack <= 6; ++pack)
        for (int level = 1; level <= 20; ++level) {
            const std::string name = "pk" + std::to_string(pack) + "lv" + std::to_string(level) + ".xml";
            EXPECT_TRUE(listed("XML/levels", name)) << name;
        }
    // The 120 different names were all looked up above, so a size of exactly 120 leaves no room
    // for other files.
    EXPECT_EQ(list_folder("XML/levels").size(), 120u) << "nothing but the 120 levels";

    pugi::xml_document game;
    ASSERT_TRUE(load_tree_xml("XML/config", "game.xml", game));
    // The language is also the folder name: the value "english" leads to
    // data/localization/english.
    const std::string language = game.first_child().child("lang").attribute("value").value();
    ASSERT_FALSE(language.empty());
    EXPECT_TRUE(listed("data/localization/" + language, "strings.xml"));
}

TEST(GeneratedTree, HoldsEveryEffectTrackAndEmitter)
{
    for (const char* name : k_effects)
        EXPECT_TRUE(listed("data/audio", name)) << name;

    pugi::xml_document music;
    ASSERT_TRUE(load_tree_xml("XML/config", "music.xml", music));
    int tracks = 0;
    // Takes every element from first_track on, whatever its name, and counts it in the loop
    // header.
    for (pugi::xml_node track = music.child("MUSIC").child("first_track"); track; track = track.next_sibling(), ++tracks)
        EXPECT_TRUE(listed("data/audio", track.attribute("file").value())) << track.attribute("file").value();
    // If the MUSIC section were missing, the loop would run zero times and check nothing; the
    // count turns that into a failure.
    EXPECT_GE(tracks, 3);

    pugi::xml_document particles;
    ASSERT_TRUE(load_tree_xml("XML/config", "particles.xml", particles));
    int emitters = 0;
    for (const char* section : {"TITLE_PARTICLES", "END_COMICS_PARTICLES"})
        for (pugi::xml_node emitter : particles.child(section).children()) {
            ++emitters;
            EXPECT_TRUE(listed("data/particles", emitter.attribute("file").value())) << emitter.attribute("file").value();
        }
    // One section may be empty, but not both, or no emitter would have been checked.
    EXPECT_GT(emitters, 0);
}

TEST(GeneratedTree, PasswordFoldersAreArchivesThatNeedThePassword)
{
    for (const char* folder : {"data/audio", "data/particles"}) {
        ASSERT_TRUE(is_archive(folder)) << folder;
        const std::vector<std::string> names = list_folder(folder);
        ASSERT_FALSE(names.empty()) << folder;
        // Opened directly rather than through read_tree_file, which gives only true or false and
        // would hide the code returned for a refused password.
        KEL::KC_ZIP_ARCHIVE archive(std::string(KEL_TEST_RESOURCES) + "/" + folder);
        std::unique_ptr<unsigned char[]> data;
        size_t size = 0;
        // The first name in sorted order stands for the whole folder; the other entries are not
        // tried.
        EXPECT_EQ(archive.read(names.front(), "", data, size), -1) << folder << " opens without the password";
        EXPECT_EQ(archive.read(names.front(), KEL_REPOSITORY_PASSWORD, data, size), 1) << folder;
    }
    // Read plainly by the game and by whoever tunes it.
    for (const char* folder : {"XML/config", "XML/levels"})
        EXPECT_TRUE(fs::is_directory(std::string(KEL_TEST_RESOURCES) + "/" + folder)) << folder;
}

// Files are found by bare name across all folders: a name used twice would
// hide one of the files. Only the pack thumbnails are looked up per folder.
TEST(GeneratedTree, EveryFileNameIsUnique)
{
    const fs::path root = KEL_TEST_RESOURCES;
    std::map<std::string, std::string> seen;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        // generic_string uses forward slashes on every platform, which the prefix test below
        // relies on.
        const std::string relative = fs::relative(entry.path(), root).generic_string();
        // Searching backwards from position 0 can match only at the start, so this skips just the
        // paths that begin with this folder.
        if (relative.rfind("data/bgnd/", 0) == 0)
            continue;
        // On disk an archive is a single file, so the names of its entries are collected instead
        // of its own. The relative path fits the helpers because they start from the same root.
        std::vector<std::string> names = is_archive(relative) ? list_folder(relative)
                                                              : std::vector<std::string>{entry.path().filename().string()};
        for (const std::string& name : names) {
            // When the name is already taken, emplace changes nothing and returns the earlier
            // entry, so the message can name both places.
            const auto inserted = seen.emplace(name, relative);
            EXPECT_TRUE(inserted.second) << name << " in " << relative << " and in " << inserted.first->second;
        }
    }
}
