/*
 * Runs the sound effects and the music player on small generated Ogg files, through a sound
 * manager and a resource manager built anew for each test. The fixture owns both managers and
 * points g_resource_manager at its own. The tests create g_sound_effects and g_music_player
 * themselves, after writing the track list the player reads when it is made, and the teardown
 * deletes both before the managers go.
 */
#include "game/audio/music_player.h"
#include "game/audio/sound_effects.h"

#include "engine/resources/resource_manager.h"
#include "engine/sound/sound_manager.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_ogg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

using namespace KEL;
namespace fs = std::filesystem;

namespace {

// A Resources folder with a few effects and tracks, a sound device (OpenAL's
// null device in tests, or none at all) and the repository over it.
class BOARD_AUDIO : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_folder.path().empty());
        m_root = m_folder.path();
        fs::create_directories(m_root + "/data/audio");
        fs::create_directories(m_root + "/XML/config");
        // Two effects and five tracks get a file. Other effects, such as money.ogg, stay missing
        // on purpose for the tests.
        for (const char* name : {"tile_select.ogg", "button_click.ogg", "a.ogg", "b.ogg", "c.ogg", "d.ogg", "e.ogg"})
            write_ogg(name);
        write_file("data/audio/broken.ogg", "not a sound");
        m_sound = std::make_unique<KC_SOUND_MANAGER>();
        m_sound->open_device();
        m_resources = std::make_unique<KC_RESOURCE_MANAGER>(m_root);
        ASSERT_EQ(m_resources->register_repository("data/audio", ""), 1);
        g_resource_manager = m_resources.get();
        // The playlist tests compare exact orders, so each test has to start from the same random
        // state.
        reset_playlist_rand();
    }

    void TearDown() override
    {
        // The effects and the player hold their streams, and a held stream survives a purge. They
        // go first, so the purge can release the streams while the sound manager still exists.
        delete g_sound_effects;
        g_sound_effects = nullptr;
        delete g_music_player;
        g_music_player = nullptr;
        m_resources->purge_resources();
        g_resource_manager = nullptr;
        m_resources.reset();
        m_sound.reset();
        g_sound_manager = nullptr;
    }

    void write_file(const std::string& name, const std::string& text) { m_folder.write(name, text); }

    void write_ogg(const char* name)
    {
        // Every file has the same content, so the tests tell tracks apart by their stream pointers
        // and not by sound.
        std::vector<unsigned char> bytes = KEL_TEST::make_sine_ogg(2, 44100, 0.05);
        write_file(std::string("data/audio/") + name, std::string(bytes.begin(), bytes.end()));
    }

    // Takes the elements inside MUSIC. Call it before making a MUSIC_PLAYER, whose constructor
    // reads the list. The assertion leaves only this helper, not the calling test.
    void write_music(const std::string& tracks)
    {
        write_file("XML/config/music.xml", "<?xml version=\"1.0\"?>\n<MUSIC>" + tracks + "</MUSIC>");
        ASSERT_EQ(m_resources->register_repository("XML/config", ""), 1);
    }

    // find does not load anything: a purged stream gives null here although its file is still in
    // the folder.
    KC_SOUND_STREAM* stream(const char* name) { return m_resources->find(name) ? static_cast<KC_SOUND_STREAM*>(m_resources->find(name)->m_data) : nullptr; }

    // Plays the next track n times and names what played, by the track index.
    std::vector<int> play_order(int n)
    {
        // The current track is noted before play_next, so the first entry is the track the player
        // chose when it was made.
        std::vector<int> order;
        for (int i = 0; i < n; ++i) {
            KC_SOUND_STREAM* current = g_music_player->m_current;
            auto at = std::find(g_music_player->m_tracks.begin(), g_music_player->m_tracks.end(), current);
            // A current stream that is not in the list would show as the list's size, for example
            // 3 with three tracks.
            order.push_back(int(at - g_music_player->m_tracks.begin()));
            g_music_player->play_next();
        }
        return order;
    }

    // Declared first and so destroyed last: the files stay until both managers are gone.
    TEMP_FOLDER m_folder{"board-audio"};
    std::string m_root;
    std::unique_ptr<KC_SOUND_MANAGER> m_sound;
    std::unique_ptr<KC_RESOURCE_MANAGER> m_resources;
};

} // namespace

TEST_F(BOARD_AUDIO, EffectsAreRegisteredOnlyWithTheSoundSwitch)
{
    g_sound_effects = new SOUND_EFFECTS(false);
    EXPECT_TRUE(g_sound_effects->m_sounds.empty());
    play_sound("tile_select.ogg"); // does nothing
    delete g_sound_effects;

    g_sound_effects = new SOUND_EFFECTS(true);
    // The number of effects is fixed and does not depend on which files exist. It is checked
    // before the lookups below, since those could add entries.
    EXPECT_EQ(g_sound_effects->m_sounds.size(), 16u);
    EXPECT_NE(g_sound_effects->m_sounds["tile_select.ogg"], nullptr);
    EXPECT_EQ(g_sound_effects->m_sounds["money.ogg"], nullptr) << "a missing file is kept as null";
    // Neither a null entry nor an unknown name may crash; getting past both calls is the whole
    // check.
    play_sound("money.ogg");
    play_sound("no_such_effect.ogg");
}

TEST_F(BOARD_AUDIO, PlayingAnEffectAgainRestartsItAndNeverOverlaps)
{
    g_sound_effects = new SOUND_EFFECTS(true);
    KC_SOUND_STREAM* select = g_sound_effects->m_sounds["tile_select.ogg"];
    ASSERT_NE(select, nullptr);
    play_sound("tile_select.ogg");
    EXPECT_TRUE(select->is_playing());
    // Counted while the effect plays, so a second source opened by the restart would show as a
    // higher number.
    int sources = g_sound_source_count;
    play_sound("tile_select.ogg");
    EXPECT_TRUE(select->is_playing());
    EXPECT_EQ(g_sound_source_count, sources) << "the restart reuses the one source";
}

// Both volumes keep to the range 0 to 1: 1.5 becomes 1, -0.2 becomes 0, and 0.4 stays as it is.
TEST_F(BOARD_AUDIO, VolumesAreClamped)
{
    g_sound_effects = new SOUND_EFFECTS(true);
    set_sound_volume(1.5f);
    EXPECT_EQ(g_sound_effects->m_volume, 1.0f);
    set_sound_volume(-0.2f);
    EXPECT_EQ(g_sound_effects->m_volume, 0.0f);
    set_sound_volume(0.4f);
    EXPECT_EQ(g_sound_effects->m_volume, 0.4f);

    write_music("<first_track file=\"a.ogg\"/>");
    g_music_player = new MUSIC_PLAYER;
    g_music_player->set_volume(3.0f);
    EXPECT_EQ(g_music_player->m_volume, 1.0f);
    g_music_player->set_volume(-1.0f);
    EXPECT_EQ(g_music_player->m_volume, 0.0f);
}

TEST_F(BOARD_AUDIO, HeldStreamsSurviveAPurge)
{
    g_sound_effects = new SOUND_EFFECTS(true);
    write_music("<first_track file=\"a.ogg\"/>");
    g_music_player = new MUSIC_PLAYER;
    // Nothing may be dropped here, as the effects and the player still hold their streams. The
    // pointers must stay the same, and playing afterwards must still work.
    m_resources->purge_resources();
    EXPECT_EQ(stream("tile_select.ogg"), g_sound_effects->m_sounds["tile_select.ogg"]);
    EXPECT_EQ(stream("a.ogg"), g_music_player->m_tracks.at(0));
    play_sound("tile_select.ogg");
    g_music_player->play_next();

    delete g_sound_effects;
    g_sound_effects = nullptr;
    m_resources->purge_resources();
    EXPECT_EQ(stream("tile_select.ogg"), nullptr) << "released once nobody holds it";
}

TEST_F(BOARD_AUDIO, PlaylistOpensEveryRoundWithTheFirstTrack)
{
    // Broken and missing tracks are left out.
    write_music("<first_track file=\"a.ogg\"/><track file=\"broken.ogg\"/><track file=\"b.ogg\"/>"
                "<track/><x file=\"c.ogg\"/><track file=\"gone.ogg\"/>");
    g_music_player = new MUSIC_PLAYER;
    // The tracks left are a, b and c. The x element counts, so a later track may have any element
    // name, but one without a file attribute is skipped.
    ASSERT_EQ(g_music_player->m_tracks.size(), 3u);
    EXPECT_EQ(play_order(6), (std::vector<int>{0, 2, 1, 0, 2, 1}));
}

TEST_F(BOARD_AUDIO, PlaylistOrderForFiveTracks)
{
    write_music("<first_track file=\"a.ogg\"/><t file=\"b.ogg\"/><t file=\"c.ogg\"/><t file=\"d.ogg\"/><t file=\"e.ogg\"/>");
    g_music_player = new MUSIC_PLAYER;
    ASSERT_EQ(g_music_player->m_tracks.size(), 5u);
    // Two rounds of five: each plays every track once and opens with track 0, while the other four
    // are shuffled again for the second round. One more or one fewer random draw would change
    // these numbers.
    EXPECT_EQ(play_order(10), (std::vector<int>{0, 3, 4, 2, 1, 0, 2, 3, 1, 4}));
}

TEST_F(BOARD_AUDIO, OneTrackOrNone)
{
    write_music("<first_track file=\"a.ogg\"/>");
    g_music_player = new MUSIC_PLAYER;
    // With a single track, every round consists of that track, so it repeats.
    EXPECT_EQ(play_order(3), (std::vector<int>{0, 0, 0}));
    delete g_music_player;

    g_music_player = nullptr;
    write_file("XML/config/music.xml", "<MUSIC/>");
    // Drops the loaded music.xml, so the next player reads the empty list and not the earlier one.
    m_resources->purge_resources();
    g_music_player = new MUSIC_PLAYER;
    EXPECT_TRUE(g_music_player->m_tracks.empty());
    EXPECT_EQ(g_music_player->m_current, nullptr);
    // With no track there is nothing to move on to, and the call has to return without touching
    // the null current stream.
    g_music_player->play_next();
}
