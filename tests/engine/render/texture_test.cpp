#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/message_box.h"
#include "pictures.h"
#include "recording_render.h"

using namespace KEL;

TEST(TEXTURES, DefaultTextureIsTransparentBlack16x16)
{
    RECORDING_RENDER r;
    ASSERT_EQ(r.result, 1);
    ASSERT_NE(r.render.m_default_texture, nullptr);
    EXPECT_EQ(r.render.m_default_texture->m_width, 16);
    EXPECT_EQ(r.render.m_default_texture->m_height, 16);
    ASSERT_EQ(r.device->m_first_pixels.size(), 1u);
    EXPECT_EQ(r.device->m_first_pixels[0], 0u);
    EXPECT_EQ(r.render.m_textures.size(), 1u);
}

TEST(TEXTURES, PicturesFromMemoryKeepTheirOwnSize)
{
    RECORDING_RENDER r;
    struct CASE {
        const char* kind;
        std::vector<unsigned char> bytes;
        int width, height;
    } cases[] = {
        {"png", make_png(3, 5, 0xFF000080u), 3, 5},
        {"png", make_png(1000, 1, 0x00FF00FFu), 1000, 1},
        {"jpeg", make_jpeg(7, 2, 0x0000FFFFu), 7, 2},
    };
    for (const CASE& c : cases) {
        KC_TEXTURE* texture = r.render.load_texture_memory(c.bytes.data(), c.bytes.size());
        ASSERT_NE(texture, nullptr);
        EXPECT_NE(texture, r.render.m_default_texture) << c.kind;
        EXPECT_EQ(texture->m_width, c.width) << c.kind;
        EXPECT_EQ(texture->m_height, c.height) << c.kind;
        EXPECT_EQ(r.render.m_textures.at(texture->m_texture), texture);
    }
    // The PNG's first pixel arrives as R, G, B, A bytes.
    EXPECT_EQ(r.device->m_first_pixels[1], 0x800000FFu);
}

TEST(TEXTURES, UndecodableBytesGiveTheDefaultTextureAndLeaveTheRegistry)
{
    RECORDING_RENDER r;
    const std::vector<unsigned char> png = make_png(4, 4, 0xFFFFFFFFu);
    const std::vector<unsigned char> garbage{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    const std::vector<unsigned char> cut(png.begin(), png.begin() + 20);
    // The header claims 20000 x 20000 pixels (big-endian at bytes 16 and 20).
    std::vector<unsigned char> giant = png;
    giant[18] = giant[22] = 0x4E;
    giant[19] = giant[23] = 0x20;
    struct CASE {
        const unsigned char* bytes;
        size_t size;
    } cases[] = {{garbage.data(), garbage.size()},
                 {cut.data(), cut.size()},
                 {giant.data(), giant.size()},
                 {nullptr, 10},
                 {png.data(), 0}};
    for (const CASE& c : cases) {
        EXPECT_EQ(r.render.load_texture_memory(c.bytes, c.size), r.render.m_default_texture);
        EXPECT_EQ(r.render.m_textures.size(), 1u);
    }
    EXPECT_EQ(r.render.load_texture_file("/nonexistent/picture.png"), r.render.m_default_texture);
    EXPECT_EQ(r.render.load_texture_file(nullptr), r.render.m_default_texture);
    EXPECT_EQ(r.render.m_textures.size(), 1u);
}

TEST(TEXTURES, DeviceRefusalGivesTheDefaultTexture)
{
    RECORDING_RENDER r;
    r.device->m_fail_textures = true;
    const std::vector<unsigned char> png = make_png(2, 2, 0xFFFFFFFFu);
    EXPECT_EQ(r.render.load_texture_memory(png.data(), png.size()), r.render.m_default_texture);
    EXPECT_EQ(r.render.m_textures.size(), 1u);
}

TEST(TEXTURES, PictureFromAFile)
{
    RECORDING_RENDER r;
    const std::vector<unsigned char> png = make_png(9, 4, 0xFFFFFFFFu);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "kel_render_texture_test.png";
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(png.data(), 1, png.size(), file);
    std::fclose(file);
    KC_TEXTURE* texture = r.render.load_texture_file(path.c_str());
    std::filesystem::remove(path);
    ASSERT_NE(texture, r.render.m_default_texture);
    EXPECT_EQ(texture->m_width, 9);
    EXPECT_EQ(texture->m_height, 4);
}

TEST(TEXTURES, DestroyRules)
{
    RECORDING_RENDER r;
    const std::vector<unsigned char> png = make_png(2, 2, 0xFFFFFFFFu);
    KC_TEXTURE* texture = r.render.load_texture_memory(png.data(), png.size());
    const uint32_t name = texture->m_texture;
    KC_TEXTURE stranger;
    stranger.m_texture = name; // same name, not a record made here

    EXPECT_EQ(r.render.destroy_texture(nullptr), -1);
    EXPECT_EQ(r.render.destroy_texture(r.render.m_default_texture), -1);
    EXPECT_EQ(r.render.destroy_texture(&stranger), -1);
    EXPECT_TRUE(r.device->m_destroyed.empty());
    EXPECT_EQ(r.render.destroy_texture(texture), 1);
    EXPECT_EQ(r.device->m_destroyed, std::vector<uint32_t>{name});
    EXPECT_EQ(r.render.m_textures.size(), 1u);
}

TEST(TEXTURES, WithoutADefaultTextureAFailureIsReportedAndNullReturned)
{
    KC_RECORDING_MESSAGE_BOX box;
    KC_MESSAGE_BOX* saved = g_message_box;
    g_message_box = &box;
    KC_RENDER render; // never started: no device, no default texture
    const unsigned char garbage[] = {1, 2, 3};
    EXPECT_EQ(render.load_texture_memory(garbage, sizeof garbage), nullptr);
    g_message_box = saved;
    ASSERT_EQ(box.m_shown.size(), 1u);
    EXPECT_EQ(box.m_shown[0].m_caption, "error");
    EXPECT_EQ(box.m_shown[0].m_text, "defaultTexture not exist!!!");
}

TEST(TEXTURES, DamagedPicturesFoundByTheFuzzerGiveTheDefaultTexture)
{
    // The JPEG files made the former JPEG decoder write or read past its
    // Huffman tables or shift its bit buffer out of range: a DHT segment whose
    // later tables claim thousands of codes, a scan naming a table never
    // defined, such a table behind a fill byte before the start marker, and
    // entropy data that drives the bit count below zero. The PNG file's data
    // chunks claim 2 GB and 1.2 GB, which the decoder reserved before
    // reading; the second is a bare chunk head in the file's last 8 bytes.
    RECORDING_RENDER r;
    for (const char* name : {"jpeg-huffman-too-many-codes.jpg", "jpeg-scan-undefined-table.jpg",
                             "jpeg-fill-bytes-before-start.jpg", "jpeg-code-bits-negative.jpg",
                             "png-chunk-claims-2-gigabytes.png", "png-last-chunk-head-claims-a-gigabyte.png"}) {
        const std::string fixture = std::string(KEL_SOURCE_DIR) + "/tests/engine/render/fixtures/" + name;
        std::ifstream in(fixture, std::ios::binary);
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_EQ(r.render.load_texture_memory(bytes.data(), bytes.size()), r.render.m_default_texture) << name;
        EXPECT_EQ(r.render.load_texture_file(fixture.c_str()), r.render.m_default_texture) << name;
    }
    EXPECT_EQ(r.render.m_textures.size(), 1u);
}
