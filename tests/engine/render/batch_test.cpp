/*
 * Checks how KC_RENDER gathers meshes into batches and when it sends them to the device.
 * submit_triangles adds to the current batch, and a draw appears in the recording device once a
 * different key or texture, a lack of room or an explicit flush ends that batch. The tests compare
 * the recorded draws with the number and order expected. Points take another path: draw_points
 * first flushes waiting triangles, then draws in windows of 512 that move around a ring of 4096.
 */
#include <gtest/gtest.h>

#include <vector>

#include "recording_render.h"

using namespace KEL;

namespace {

// Blended and textured, with primitive mode 2, which counts three indices as one triangle.
const KC_RENDER_STATE SPRITE_KEY{0x2432, 0};

struct QUADS {
    std::vector<KC_VERTEX> vertices;
    std::vector<uint16_t> indices;
};

// Builds count unit quads side by side, each with four vertices and six indices. The two triangles
// share the edge 1-2, and every quad's indices start at i * 4, so the second one has 4, 5, 6, 6,
// 5, 7.
QUADS quads(int count)
{
    QUADS q;
    for (int i = 0; i < count; ++i) {
        const float x = float(i);
        q.vertices.push_back({x, 0, 0, 0, 0, 0, 0xFFFFFFFFu, 0, 0});
        q.vertices.push_back({x + 1, 0, 0, 0, 0, 0, 0xFFFFFFFFu, 1, 0});
        q.vertices.push_back({x, 1, 0, 0, 0, 0, 0xFFFFFFFFu, 0, 1});
        q.vertices.push_back({x + 1, 1, 0, 0, 0, 0, 0xFFFFFFFFu, 1, 1});
        const uint16_t b = uint16_t(i * 4);
        for (uint16_t index : {0, 1, 2, 2, 1, 3})
            q.indices.push_back(uint16_t(b + index));
    }
    return q;
}

class BATCH : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(r.result, 1);
        // Two separate textures are all the tests need; their pictures do not matter.
        texture_a = r.render.create_default_texture();
        texture_b = r.render.create_default_texture();
        r.device->m_draws.clear();
        r.device->m_calls.clear();
    }
    // Submits the whole mesh with its indices. Nothing need appear in draws() yet, since the mesh
    // may just join the current batch.
    int submit(const QUADS& q, KC_TEXTURE* texture, const KC_RENDER_STATE& key = SPRITE_KEY)
    {
        return r.render.submit_triangles(q.vertices.data(), texture, &key, int(q.vertices.size()), q.indices.data(),
                                         int(q.indices.size()));
    }
    const std::vector<KC_RECORDING_DEVICE::DRAW>& draws() { return r.device->m_draws; }

    RECORDING_RENDER r;
    KC_TEXTURE* texture_a = nullptr;
    KC_TEXTURE* texture_b = nullptr;
};

} // namespace

TEST_F(BATCH, SameKeyAndTextureMergeAnotherTextureSplits)
{
    const QUADS one = quads(1);
    submit(one, texture_a);
    submit(one, texture_a);
    // Equal key and texture: both quads wait in one batch.
    EXPECT_TRUE(draws().empty());
    submit(one, texture_b);
    ASSERT_EQ(draws().size(), 1u);
    EXPECT_EQ(draws()[0].m_count, 4); // two quads, four triangles
    EXPECT_EQ(draws()[0].m_texture, texture_a);
    r.render.flush();
    ASSERT_EQ(draws().size(), 2u);
    EXPECT_EQ(draws()[1].m_texture, texture_b);
    EXPECT_EQ(r.render.m_submit_count, 3);
    // The change of texture caused one flush and the explicit call the other.
    EXPECT_EQ(r.render.m_flush_count, 2);
}

TEST_F(BATCH, AnotherKeySplits)
{
    const QUADS one = quads(1);
    submit(one, texture_a);
    KC_RENDER_STATE additive = SPRITE_KEY;
    additive.m_flags |= RF_ADDITIVE;
    submit(one, texture_a, additive);
    r.render.flush();
    ASSERT_EQ(draws().size(), 2u);
    // The first draw carries the key it was gathered under, not the one whose arrival ended the
    // batch.
    EXPECT_EQ(draws()[0].m_state.m_flags, SPRITE_KEY.m_flags);
    EXPECT_EQ(draws()[1].m_state.m_flags, additive.m_flags);
}

// A faded-out mask or shade covers the screen at alpha 0: the GL device
// skips such a draw, and only where the frame cannot change.
TEST(CHANGES_NO_PIXEL, OnlyBlendedClearDrawsWithoutDepthTest)
{
    KC_RENDER_STATE additive = SPRITE_KEY, opaque = SPRITE_KEY, depth = SPRITE_KEY;
    additive.m_flags |= RF_ADDITIVE;
    opaque.m_flags &= ~RF_BLEND;
    depth.m_flags |= RF_DEPTH;
    // The alpha is the top byte of the colour. A draw may be skipped only if it blends, has no
    // depth test and all its vertices have alpha 0; the other three bytes do not count.
    struct CASE {
        const char* name;
        KC_RENDER_STATE key;
        uint32_t colours[4];
        bool skipped;
    } cases[] = {
        {"blended, all clear", SPRITE_KEY, {0x00FFFFFFu, 0x00000000u, 0x00FFFFFFu, 0x00FFFFFFu}, true},
        {"additive, all clear", additive, {0x00FFFFFFu, 0x00FFFFFFu, 0x00FFFFFFu, 0x00FFFFFFu}, true},
        {"one corner alpha 1", SPRITE_KEY, {0x00FFFFFFu, 0x00FFFFFFu, 0x01FFFFFFu, 0x00FFFFFFu}, false},
        {"no blending: the colour is written", opaque, {0x00FFFFFFu, 0x00FFFFFFu, 0x00FFFFFFu, 0x00FFFFFFu}, false},
        {"depth test: the depth is written", depth, {0x00FFFFFFu, 0x00FFFFFFu, 0x00FFFFFFu, 0x00FFFFFFu}, false},
    };
    for (const CASE& c : cases) {
        QUADS q = quads(1);
        for (int i = 0; i < 4; ++i)
            q.vertices[size_t(i)].m_color = c.colours[i];
        KC_BATCH_DRAW draw;
        draw.m_vertices = q.vertices.data();
        draw.m_vertex_count = 4;
        draw.m_indices = q.indices.data();
        draw.m_index_count = 6;
        draw.m_primitive_count = 2;
        draw.m_state = c.key;
        EXPECT_EQ(changes_no_pixel(draw), c.skipped) << c.name;
    }

    // A batch of a clear quad and an opaque one is drawn.
    QUADS two = quads(2);
    // Only the first quad is cleared, so a check that stopped after four vertices would wrongly
    // skip the opaque one.
    for (int i = 0; i < 4; ++i)
        two.vertices[size_t(i)].m_color = 0x00FFFFFFu;
    KC_BATCH_DRAW mixed;
    mixed.m_vertices = two.vertices.data();
    mixed.m_vertex_count = 8;
    mixed.m_state = SPRITE_KEY;
    EXPECT_FALSE(changes_no_pixel(mixed));
}

TEST_F(BATCH, CapacityTable)
{
    // The batch holds 8192 vertices. 8191 + 1 just fits, while 4096 + 4097 = 8193 sends the first
    // mesh off before the second is added.
    struct CASE {
        int first_vertices;
        int second_vertices;
        size_t draws_before_end;
    } cases[] = {
        {8192, 0, 0},    // exactly full still fits
        {8191, 1, 0},
        {8192, 1, 1},    // one more vertex first flushes
        {4096, 4097, 1},
    };
    for (const CASE& c : cases) {
        r.device->m_draws.clear();
        std::vector<KC_VERTEX> first(size_t(c.first_vertices)), second(size_t(c.second_vertices));
        const KC_RENDER_STATE untextured{RF_BLEND | (2u << RF_PRIMITIVE_SHIFT), 0};
        EXPECT_EQ(r.render.submit_triangles(first.data(), nullptr, &untextured, c.first_vertices, nullptr, 0), 1);
        if (c.second_vertices) {
            EXPECT_EQ(r.render.submit_triangles(second.data(), nullptr, &untextured, c.second_vertices, nullptr, 0), 1);
        }
        // Counted before the flush below, so this shows only the draws forced by lack of room.
        EXPECT_EQ(draws().size(), c.draws_before_end) << c.first_vertices << " + " << c.second_vertices;
        // Empties the batch, or the second mesh would take up room in the next case.
        r.render.flush();
    }
}

TEST_F(BATCH, TwoThousandFortyEightSpritesMakeOneDraw)
{
    const QUADS one = quads(1);
    for (int i = 0; i < 2048; ++i)
        submit(one, texture_a);
    // 2048 * 4 = 8192 vertices fill the batch exactly, and 2048 * 6 = 12288 indices make 4096
    // triangles.
    EXPECT_EQ(r.render.m_batch_vertices, 8192);
    EXPECT_EQ(r.render.m_batch_indices, 12288);
    EXPECT_TRUE(draws().empty());
    r.render.flush();
    ASSERT_EQ(draws().size(), 1u);
    EXPECT_EQ(draws()[0].m_count, 4096);
}

TEST_F(BATCH, IndicesOfLaterMeshesAreRebased)
{
    const QUADS one = quads(1);
    submit(one, texture_a);
    submit(one, texture_a);
    r.render.flush();
    ASSERT_EQ(draws().size(), 1u);
    // The second quad's own indices start at 0 again; 4 is added because four vertices are already
    // in the batch.
    const std::vector<uint16_t> expected{0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7};
    EXPECT_EQ(draws()[0].m_indices, expected);
}

TEST_F(BATCH, IndicesThatWouldNotFitFlushFirst)
{
    std::vector<KC_VERTEX> vertices(3);
    // 24570 indices are the most one batch takes. With just six vertices in all, only the index
    // limit can force the flush here.
    std::vector<uint16_t> indices(24570, 0);
    const KC_RENDER_STATE key = SPRITE_KEY;
    r.render.submit_triangles(vertices.data(), texture_a, &key, 3, indices.data(), 24570);
    r.render.submit_triangles(vertices.data(), texture_a, &key, 3, indices.data(), 3);
    ASSERT_EQ(draws().size(), 1u);
    // 24570 / 3 = 8190 triangles from the first mesh alone; the second is still waiting.
    EXPECT_EQ(draws()[0].m_count, 8190);
}

TEST_F(BATCH, IndexedAndPlainMeshesAreNeverMixed)
{
    const QUADS one = quads(1);
    submit(one, texture_a);
    std::vector<KC_VERTEX> triangle(3);
    r.render.submit_triangles(triangle.data(), texture_a, &SPRITE_KEY, 3, nullptr, 0);
    submit(one, texture_a);
    r.render.flush();
    // Key and texture are the same throughout, so it is the change between indexed and plain that
    // ends each batch.
    ASSERT_EQ(draws().size(), 3u);
    EXPECT_EQ(draws()[0].m_indices.size(), 6u);
    EXPECT_TRUE(draws()[1].m_indices.empty());
    EXPECT_EQ(draws()[1].m_count, 1);
    EXPECT_EQ(draws()[2].m_indices.size(), 6u);
}

TEST_F(BATCH, MeshLargerThanTheBatchIsRefused)
{
    std::vector<KC_VERTEX> vertices(8193);
    std::vector<uint16_t> indices(24571, 0);
    // One vertex over the limit. Flushing could not make room for such a mesh, so it is refused
    // with -1.
    EXPECT_EQ(r.render.submit_triangles(vertices.data(), texture_a, &SPRITE_KEY, 8193, nullptr, 0), -1);
    EXPECT_EQ(r.render.submit_triangles(vertices.data(), texture_a, &SPRITE_KEY, 3, indices.data(), 24571), -1);
    EXPECT_EQ(r.render.submit_triangles(nullptr, texture_a, &SPRITE_KEY, 3, nullptr, 0), -1);
    EXPECT_EQ(r.render.submit_triangles(vertices.data(), texture_a, &SPRITE_KEY, -1, nullptr, 0), -1);
    // A missing key gives 0 rather than -1, but it adds nothing to the batch either.
    EXPECT_EQ(r.render.submit_triangles(vertices.data(), texture_a, nullptr, 3, nullptr, 0), 0);
    EXPECT_EQ(r.render.m_batch_vertices, 0);
    r.render.flush();
    EXPECT_TRUE(draws().empty());
}

TEST_F(BATCH, PositionsGoThroughTheWorldMatrixTheRestIsCopied)
{
    QUADS one = quads(1);
    one.vertices[0].m_color = 0x80112233u;
    one.vertices[0].m_u = 0.25f;
    r.render.m_world.translate(100, 50, 0);
    r.render.m_world.scale(2, 2, 1); // S x T: a point is scaled, then moved
    submit(one, texture_a);
    r.render.flush();
    ASSERT_EQ(draws().size(), 1u);
    // Corner 3 is (1, 1): scaled to (2, 2), then moved to (102, 52). The other order would give
    // 202 for x.
    const KC_VERTEX& v = draws()[0].m_vertices[3];
    EXPECT_FLOAT_EQ(v.m_x, 102.0f);
    EXPECT_FLOAT_EQ(v.m_y, 52.0f);
    EXPECT_EQ(draws()[0].m_vertices[0].m_color, 0x80112233u);
    EXPECT_FLOAT_EQ(draws()[0].m_vertices[0].m_u, 0.25f);
}

TEST_F(BATCH, UntexturedKeyBindsNoTexture)
{
    const QUADS one = quads(1);
    // Without the textured bit the texture passed in is ignored, so two different ones no longer
    // split the batch.
    const KC_RENDER_STATE untextured{SPRITE_KEY.m_flags & ~uint32_t(RF_TEXTURED), 0};
    submit(one, texture_a, untextured);
    submit(one, texture_b, untextured);
    r.render.flush();
    ASSERT_EQ(draws().size(), 1u);
    EXPECT_EQ(draws()[0].m_texture, nullptr);
}

TEST_F(BATCH, PrimitiveModesTable)
{
    // The recorded count is in primitives: 12 vertices make 12 in modes 0 and 3, 6 pairs in mode 1
    // and 4 triangles in mode 2. Modes 4 and 7 draw nothing.
    struct CASE {
        uint32_t mode;
        int expected_count;
        size_t draws;
    } cases[] = {{0, 12, 1}, {1, 6, 1}, {2, 4, 1}, {3, 12, 1}, {4, 0, 0}, {7, 0, 0}};
    for (const CASE& c : cases) {
        r.device->m_draws.clear();
        std::vector<KC_VERTEX> vertices(12);
        const KC_RENDER_STATE key{RF_BLEND | (c.mode << RF_PRIMITIVE_SHIFT), 0};
        r.render.submit_triangles(vertices.data(), nullptr, &key, 12, nullptr, 0);
        r.render.flush();
        ASSERT_EQ(draws().size(), c.draws) << "mode " << c.mode;
        if (c.draws) {
            EXPECT_EQ(draws()[0].m_count, c.expected_count) << "mode " << c.mode;
        }
    }
}

TEST_F(BATCH, DestroyingTheBoundTextureDrawsWhatIsPendingFirst)
{
    KC_TEXTURE* texture = r.render.create_default_texture();
    // The mesh is a temporary that is gone after this statement, so the later draw relies on the
    // batch's own copy.
    submit(quads(1), texture);
    EXPECT_EQ(r.render.destroy_texture(texture), 1);
    // The draw has to happen while the texture still exists. Afterwards neither the renderer nor
    // the device may keep the pointer.
    ASSERT_EQ(draws().size(), 1u);
    EXPECT_EQ(r.render.m_bound_texture, nullptr);
    EXPECT_EQ(r.device->m_texture, nullptr);
}

namespace {

// Each point's x is its own index, so the first point of a draw tells where in the list that
// window began.
std::vector<KC_POINT_VERTEX> points(int count)
{
    std::vector<KC_POINT_VERTEX> list(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        list[size_t(i)].m_x = float(i);
    return list;
}

// Additive and textured, with primitive mode 3.
const KC_RENDER_STATE PARTICLE_KEY{0x3416, 0};

} // namespace

TEST_F(BATCH, PointWindowsTable)
{
    // The cursor moves on by count / 512 + 1 windows, not by the number of draws. 1300 points give
    // three windows and 1536, but exactly 512 give one draw and 1024, and even an empty list moves
    // it to 512.
    struct CASE {
        int count;
        std::vector<int> draw_sizes;
        int cursor_after;
    } cases[] = {
        {1300, {512, 512, 276}, 1536},
        {512, {512}, 1024},
        {0, {}, 512},
        {1, {1}, 512},
    };
    for (const CASE& c : cases) {
        r.device->m_draws.clear();
        r.render.m_point_cursor = 0;
        const std::vector<KC_POINT_VERTEX> list = points(c.count);
        EXPECT_EQ(r.render.draw_points(list.data(), c.count, texture_a, &PARTICLE_KEY), 1);
        ASSERT_EQ(draws().size(), c.draw_sizes.size()) << c.count << " points";
        for (size_t i = 0; i < draws().size(); ++i) {
            EXPECT_TRUE(draws()[i].m_points);
            EXPECT_EQ(draws()[i].m_count, c.draw_sizes[i]);
            EXPECT_EQ(draws()[i].m_first, int(i) * 512);
            EXPECT_EQ(draws()[i].m_point_list[0].m_x, float(i * 512));
        }
        EXPECT_EQ(r.render.m_point_cursor, c.cursor_after) << c.count << " points";
    }
}

TEST_F(BATCH, PointRingWrapsAt4096)
{
    // The last window of the ring starts at 4096 - 512 = 3584. It takes 512 of the 600 points, and
    // the other 88 go to the start.
    r.render.m_point_cursor = 3584;
    const std::vector<KC_POINT_VERTEX> list = points(600);
    r.render.draw_points(list.data(), 600, texture_a, &PARTICLE_KEY);
    ASSERT_EQ(draws().size(), 2u);
    EXPECT_EQ(draws()[0].m_first, 3584);
    EXPECT_EQ(draws()[1].m_first, 0);
    EXPECT_EQ(draws()[1].m_count, 88);
    EXPECT_EQ(r.render.m_point_cursor, 512);

    // A cursor left at the end starts again at 0.
    r.device->m_draws.clear();
    r.render.m_point_cursor = 4096;
    r.render.draw_points(list.data(), 1, texture_a, &PARTICLE_KEY);
    ASSERT_EQ(draws().size(), 1u);
    EXPECT_EQ(draws()[0].m_first, 0);
}

TEST_F(BATCH, PointsFlushPendingTrianglesAndKeepTheirTexture)
{
    submit(quads(1), texture_b);
    const std::vector<KC_POINT_VERTEX> list = points(3);
    r.render.draw_points(list.data(), 3, texture_a, &PARTICLE_KEY);
    // The triangles were submitted first and must be drawn first, with their own texture, or the
    // points would end up beneath them.
    ASSERT_EQ(draws().size(), 2u);
    EXPECT_FALSE(draws()[0].m_points);
    EXPECT_EQ(draws()[0].m_texture, texture_b);
    EXPECT_TRUE(draws()[1].m_points);
    EXPECT_EQ(draws()[1].m_texture, texture_a);
    EXPECT_EQ(draws()[1].m_state.m_flags, PARTICLE_KEY.m_flags);
}

namespace {

// A list node made for the test; m_next leads to the following particle and null ends the list.
struct PARTICLE {
    float x, y, z, size;
    uint32_t color;
    float life;
    PARTICLE* m_next;
};

} // namespace

TEST_F(BATCH, ParticleListIsWalkedThroughItsLinks)
{
    // Created from the tail so that each node can point at one that already exists. The list runs
    // a, b, c.
    PARTICLE c{30, 3, 0, 8, 0xFF0000FFu, 1, nullptr};
    PARTICLE b{20, 2, 0, 4, 0xFF00FF00u, 1, &c};
    PARTICLE a{10, 1, 0, 2, 0xFFFF0000u, 1, &b};
    r.render.m_world.translate(1, 0, 0);
    EXPECT_EQ(r.render.draw_point_list(&a, texture_a, &PARTICLE_KEY), 1);
    ASSERT_EQ(draws().size(), 1u);
    ASSERT_EQ(draws()[0].m_point_list.size(), 3u);
    // The world matrix applies to points too: 20 + 1 = 21. Size and colour arrive as they were
    // given.
    EXPECT_EQ(draws()[0].m_point_list[1].m_x, 21.0f);
    EXPECT_EQ(draws()[0].m_point_list[2].m_size, 8.0f);
    EXPECT_EQ(draws()[0].m_point_list[2].m_color, 0xFF0000FFu);
}
