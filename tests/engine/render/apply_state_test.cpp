/*
 * Checks which device calls KC_RENDER makes when it moves from one KC_RENDER_STATE key to another.
 * The renderer draws into a recording device, so each test applies a key, clears the recorded
 * calls, applies the next key and compares what was sent. The low 16 bits of the flags and the
 * address mode make up the key; higher bits are ignored. A change of the camera bit also draws the
 * pending batch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_render.h"

using namespace KEL;

namespace {

class APPLY_STATE : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(r.result, 1);
        // Setting up the renderer already made device calls, which would mix with those of the
        // test.
        r.device->m_calls.clear();
    }
    // The state calls a change from one key to another sends, transforms left out.
    std::vector<std::string> sent(KC_RENDER_STATE from, KC_RENDER_STATE to)
    {
        // Brings the renderer to a known key first; clearing the calls after it leaves just those
        // of the second change.
        r.render.apply_state(from);
        r.device->m_calls.clear();
        r.render.apply_state(to);
        std::vector<std::string> names;
        for (const auto& call : r.device->m_calls)
            if (call.m_name != "transform")
                names.push_back(call.m_name);
        return names;
    }
    RECORDING_RENDER r;
};

using NAMES = std::vector<std::string>;

} // namespace

TEST_F(APPLY_STATE, StartsFromTheResetKey)
{
    EXPECT_EQ(r.render.m_state.m_flags, 0x8002u);
    EXPECT_EQ(r.render.m_state.m_address_mode, 0);
    // The reset flags include 0x8000, the bit that selects camera b.
    EXPECT_EQ(r.render.m_camera, r.render.m_camera_b);
}

TEST_F(APPLY_STATE, OnlyChangedGroupsAreSentAddressModeAlways)
{
    // Each group is sent when its own bits differ, in a fixed order with the address mode last. In
    // the last row 0x2432 to 0x3416 sets the additive bit 4, takes the filter from 3 to 1 and the
    // primitive from 2 to 3, hence three groups and the address.
    struct CASE {
        uint32_t from;
        uint32_t to;
        NAMES expected;
    } cases[] = {
        {0x8002, 0x8000, {"blend", "address"}},
        {0x8002, 0x8006, {"additive", "address"}},
        {0x8002, 0x8202, {"depth", "address"}},
        {0x8002, 0x8802, {"lighting", "address"}},
        {0x8002, 0x8022, {"filter", "address"}},          // point to linear
        {0x8002, 0x8012, {"address"}},                    // 0 and 1 are both point
        {0x8012, 0x8002, {"address"}},
        {0x8022, 0x8012, {"filter", "address"}},          // linear back to point
        {0x8002, 0x80F2, {"address"}},                    // values above 3 change nothing
        {0x8002, 0xB002, {"point_sprites", "address"}},
        {0x8002, 0x8402, {"address"}},                    // the texture bit is the binding's business
        {0x2432, 0x3416, {"additive", "filter", "point_sprites", "address"}},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(sent({c.from, 0}, {c.to, 0}), c.expected) << std::hex << c.from << " -> " << c.to;
}

TEST_F(APPLY_STATE, EqualKeysSendNothingUpperBitsIgnored)
{
    r.render.apply_state({0x2432, 1});
    r.device->m_calls.clear();
    const int changes = r.render.m_state_change_count;
    EXPECT_FALSE(r.render.apply_state({0x2432, 1}));
    // Differs from the current key only above bit 15, so it counts as equal and returns false.
    EXPECT_FALSE(r.render.apply_state({0xFFFF2432u, 1}));
    EXPECT_TRUE(r.device->m_calls.empty());
    EXPECT_EQ(r.render.m_state_change_count, changes);
    EXPECT_TRUE(r.render.apply_state({0x2432, 2}));
    EXPECT_EQ(r.render.m_state_change_count, changes + 1);
}

TEST_F(APPLY_STATE, AddressModeAloneIsApplied)
{
    r.render.apply_state({0x2432, 0});
    r.device->m_calls.clear();
    EXPECT_TRUE(r.render.apply_state({0x2432, 3}));
    ASSERT_EQ(r.device->m_calls.size(), 1u);
    EXPECT_EQ(r.device->m_calls[0].m_name, "address");
    EXPECT_EQ(r.device->m_calls[0].m_value, 3);
}

TEST_F(APPLY_STATE, AnisotropicWhereTheDeviceCan)
{
    r.render.apply_state({0x8002, 0});
    r.device->m_calls.clear();
    r.render.apply_state({0x8032, 0});
    // Only the filter group differs and it is sent before the address mode, so it is call 0.
    ASSERT_FALSE(r.device->m_calls.empty());
    EXPECT_EQ(r.device->m_calls[0].m_value, KC_FILTER_ANISOTROPIC);

    r.device->m_anisotropic = false;
    // Goes back to the point filter first; applying 0x8032 twice in a row would send nothing.
    r.render.apply_state({0x8002, 0});
    r.device->m_calls.clear();
    r.render.apply_state({0x8032, 0});
    EXPECT_EQ(r.device->m_calls[0].m_value, KC_FILTER_LINEAR);
    EXPECT_EQ(r.device->m_calls[0].m_extra, KC_FILTER_LINEAR);
}

TEST_F(APPLY_STATE, CameraBitFlushesAndSetsTheProjectionAgain)
{
    std::vector<KC_VERTEX> vertices(3);
    const KC_RENDER_STATE with_b{0xA002, 0};
    // Leaves one triangle waiting in the batch, under the key with the camera b bit.
    r.render.submit_triangles(vertices.data(), nullptr, &with_b, 3, nullptr, 0);
    r.device->m_calls.clear();
    EXPECT_TRUE(r.render.apply_state({0x2002, 0}));
    // The waiting triangle must be drawn before the projection changes, or it would appear under
    // the wrong camera.
    EXPECT_EQ(r.device->m_draws.size(), 1u);
    EXPECT_EQ(r.render.m_camera, r.render.m_camera_a);
    bool projection_set = false;
    for (const auto& call : r.device->m_calls)
        projection_set |= call.m_name == "transform" && call.m_value == KC_TRANSFORM_PROJECTION;
    EXPECT_TRUE(projection_set);

    r.render.use_camera_b();
    EXPECT_EQ(r.render.m_camera, r.render.m_camera_b);
}

TEST_F(APPLY_STATE, StateKeyEqualityAndClear)
{
    KC_RENDER_STATE a{0x12342432u, 2};
    const KC_RENDER_STATE b{0x00002432u, 2};
    EXPECT_TRUE(a.equal(b));
    EXPECT_FALSE(a.differs(b));
    // The same flags with another address mode already make a different key.
    EXPECT_TRUE(a.differs({0x2432u, 3}));
    EXPECT_EQ(a.filter(), 3);
    EXPECT_EQ(a.primitive(), 2);
    // clear sets the flags to 0, while the reset key, as StartsFromTheResetKey shows, has 0x8002.
    a.clear();
    EXPECT_EQ(a.m_flags, 0u);
    a = b;
    a.reset();
    EXPECT_EQ(a.m_address_mode, 0);
}
