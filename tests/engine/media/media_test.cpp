/*
 * Checks how sound streams, textures and XML documents are held by reference count in a
 * KC_RESOURCE_MANAGER. The fixture writes good and broken files into a temporary folder and
 * registers its three repositories. The tests then get a resource, look at its KC_RESOURCE entry,
 * release it and purge. A release only lowers the count; the data goes at the next purge that
 * finds the count at 0. Streams and textures also need a global sound manager or renderer, so the
 * tests cover both its presence and its absence.
 */
#include <gtest/gtest.h>
#include <memory>
#include <pugixml.hpp>
#include <zlib.h>

#include "engine/media/media_cache.h"
#include "engine/render/recording_device.h"
#include "engine/render/render.h"
#include "engine/sound/sound_manager.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_ogg.h"
#include "tests/support/test_png.h"

using namespace KEL;

namespace {

// A 2 x 1 RGBA picture.
std::string make_png()
{
    // The length 8 (two pixels of four bytes) must be given, because the data holds zero bytes and
    // a plain C string would end after the first byte.
    return KEL_TEST::make_png(2, 1, std::string("\xFF\x00\x00\xFF\x00\xFF\x00\xFF", 8));
}

class MEDIA_TEST : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::vector<unsigned char> beep = KEL_TEST::make_sine_ogg(2, 44100, 0.1);
        m_folder.write("sounds/beep.ogg", std::string(beep.begin(), beep.end()));
        m_folder.write("sounds/noise.ogg", "not an ogg stream");
        m_folder.write("pictures/tile.png", make_png());
        m_folder.write("pictures/broken.png", "not a picture");
        m_folder.write("config/a.xml", "<config/>");
        ASSERT_EQ(m_manager.register_repository("sounds", ""), 1);
        ASSERT_EQ(m_manager.register_repository("pictures", ""), 1);
        ASSERT_EQ(m_manager.register_repository("config", ""), 1);
    }

    // Declared before m_manager, which takes its path. Members are destroyed in reverse order, so
    // the folder also outlives the manager.
    TEMP_FOLDER m_folder{"kel-media"};
    KC_RESOURCE_MANAGER m_manager{m_folder.path()};
};

class SOUND_RESOURCE_TEST : public MEDIA_TEST {
protected:
    void SetUp() override
    {
        MEDIA_TEST::SetUp();
        m_sound = std::make_unique<KC_SOUND_MANAGER>();
    }
    void TearDown() override
    {
        // Purging comes first because dropping a stream changes the sound manager's stream count,
        // so that manager must still exist. m_manager itself belongs to the base class and is
        // destroyed after m_sound.
        m_manager.purge_resources();
        m_sound.reset();
        // WithoutASoundManagerNoStreamIsMade expects this global to be null, whatever ran before
        // it.
        g_sound_manager = nullptr;
    }

    std::unique_ptr<KC_SOUND_MANAGER> m_sound;
};

TEST_F(SOUND_RESOURCE_TEST, AHeldStreamSurvivesPurgesUntilEveryHolderReleases)
{
    // The effects table and the music player each hold the stream.
    KC_SOUND_STREAM* effects = get_sound_stream(m_manager, "beep.ogg");
    // The same file with its repository named in front finds the same entry, so this is a second
    // reference and not a second stream.
    KC_SOUND_STREAM* music = get_sound_stream(m_manager, "sounds beep.ogg");
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects, music);
    KC_RESOURCE* entry = m_manager.get("beep.ogg");
    // Two gets make 2; looking the entry up with get adds nothing.
    EXPECT_EQ(entry->m_ref_count, 2);
    EXPECT_EQ(m_sound->stream_count(), 1u);

    EXPECT_TRUE(release_sound_stream(m_manager, music));
    m_manager.purge_resources();
    EXPECT_EQ(m_sound->stream_count(), 1u);
    EXPECT_EQ(entry->m_kind, RESOURCE_SOUND);

    // release_resource takes only the address as a number and finds the manager through this
    // global, so it is set just for the call.
    g_resource_manager = &m_manager;
    release_resource(reinterpret_cast<intptr_t>(effects));
    g_resource_manager = nullptr;
    EXPECT_EQ(entry->m_ref_count, 0);
    m_manager.purge_resources();
    EXPECT_EQ(m_sound->stream_count(), 0u);
    // The purge empties the entry but leaves the entry itself in place, so the pointer taken
    // earlier can still be read.
    EXPECT_EQ(entry->m_kind, RESOURCE_NONE);
    EXPECT_EQ(entry->m_data, nullptr);
}

TEST_F(SOUND_RESOURCE_TEST, BytesThatAreNoOggGiveNoStream)
{
    EXPECT_EQ(get_sound_stream(m_manager, "noise.ogg"), nullptr);
    KC_RESOURCE* entry = m_manager.get("noise.ogg");
    // The file has an entry, but a failed decode leaves it without kind or reference, so there is
    // nothing to release.
    EXPECT_EQ(entry->m_kind, RESOURCE_NONE);
    EXPECT_EQ(entry->m_ref_count, 0);
    EXPECT_EQ(get_sound_stream(m_manager, "missing.ogg"), nullptr);
}

TEST_F(MEDIA_TEST, TheReleaseFunctionDropsOneDocumentReferenceOnTheGameRepository)
{
    pugi::xml_document* document = m_manager.get_xml_document("a.xml");
    ASSERT_NE(document, nullptr);
    KC_RESOURCE* entry = m_manager.get("a.xml");
    // A document is neither a stream nor a texture.
    EXPECT_FALSE(release_sound_stream(m_manager, reinterpret_cast<KC_SOUND_STREAM*>(document)));
    // The casts only carry the address. The entry's kind decides, so the wrong release function
    // answers false and leaves the count at 1.
    EXPECT_FALSE(release_texture(m_manager, reinterpret_cast<KC_TEXTURE*>(document)));
    EXPECT_EQ(entry->m_ref_count, 1);

    EXPECT_EQ(release_resource(reinterpret_cast<intptr_t>(document)), 0);   // no global manager: nothing
    EXPECT_EQ(entry->m_ref_count, 1);
    g_resource_manager = &m_manager;
    EXPECT_EQ(release_resource(reinterpret_cast<intptr_t>(document)), 0);
    // The count stops at 0 instead of going negative. The return value is 0 in all three calls, so
    // only the entry shows whether something was released.
    EXPECT_EQ(release_resource(reinterpret_cast<intptr_t>(document)), 0);   // one too many
    g_resource_manager = nullptr;
    EXPECT_EQ(entry->m_ref_count, 0);
    // No purge has run, so the document is still there at count 0.
    EXPECT_EQ(entry->m_kind, RESOURCE_XML);
}

TEST_F(MEDIA_TEST, WithoutASoundManagerNoStreamIsMade)
{
    ASSERT_EQ(g_sound_manager, nullptr);
    EXPECT_EQ(get_sound_stream(m_manager, "beep.ogg"), nullptr);
    EXPECT_EQ(m_manager.get("beep.ogg")->m_kind, RESOURCE_NONE);
}

TEST_F(MEDIA_TEST, WithoutARendererTexturesFailCleanly)
{
    ASSERT_EQ(g_render, nullptr);
    // Without a renderer there is no default texture to fall back on, so even a good picture gives
    // null.
    EXPECT_EQ(get_texture(m_manager, "tile.png"), nullptr);
    EXPECT_EQ(get_texture(m_manager, "missing.png"), nullptr);
    EXPECT_EQ(m_manager.get("tile.png")->m_kind, RESOURCE_NONE);
    EXPECT_FALSE(release_texture(m_manager, nullptr));
}

TEST_F(MEDIA_TEST, TexturesAreCountedButTheDefaultTextureNever)
{
    auto render = std::make_unique<KC_RENDER>();
    ASSERT_EQ(render->init_with_device(0.1f, 100.0f, std::make_unique<KC_RECORDING_DEVICE>()), 1);
    KC_TEXTURE* fallback = render->m_default_texture;
    ASSERT_NE(fallback, nullptr);

    KC_TEXTURE* tile = get_texture(m_manager, "tile.png");
    ASSERT_NE(tile, nullptr);
    EXPECT_NE(tile, fallback);
    EXPECT_EQ(tile->m_width, 2);
    EXPECT_EQ(get_texture(m_manager, "pictures tile.png"), tile);
    KC_RESOURCE* entry = m_manager.get("tile.png");
    EXPECT_EQ(entry->m_ref_count, 2);

    EXPECT_TRUE(release_texture(m_manager, tile));
    m_manager.purge_resources();
    // One of two references is left, so the purge must keep the texture.
    EXPECT_EQ(entry->m_data, tile);
    EXPECT_TRUE(release_texture(m_manager, tile));
    m_manager.purge_resources();
    EXPECT_EQ(entry->m_kind, RESOURCE_NONE);

    // With a renderer, a missing or unreadable picture gives the default texture. It is not
    // counted: the entry stays at 0, and releasing it answers false and leaves it alive through
    // the purge.
    EXPECT_EQ(get_texture(m_manager, "missing.png"), fallback);
    EXPECT_EQ(get_texture(m_manager, "broken.png"), fallback);
    EXPECT_EQ(m_manager.get("broken.png")->m_ref_count, 0);
    EXPECT_FALSE(release_texture(m_manager, fallback));
    m_manager.purge_resources();
    EXPECT_EQ(render->m_default_texture, fallback);
    render.reset();
    // WithoutARendererTexturesFailCleanly expects this global to be null.
    g_render = nullptr;
}

} // namespace
