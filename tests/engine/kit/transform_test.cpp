/*
 * Checks how a KC_TRANSFORM combines with its chain of parents and how a KC_HIT_SHAPE tests a
 * point against the transform it points to. The transform cases set fields directly, link m_parent
 * and compare the result with values worked out by hand. The hit cases run small tables of points
 * through contains. Both shapes count their border as outside, so the tables hold points that lie
 * exactly on it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/kit/hit_shape.h"
#include "engine/kit/transform.h"

using namespace KEL;

namespace {
constexpr float HALF_PI = 1.5707963f;
}

TEST(Transform, InitResetsEverythingButKeepsScaleOne)
{
    KC_TRANSFORM parent;
    KC_TRANSFORM t;
    t.m_pivot_x = 3;
    t.m_rotation_z = 1;
    t.m_scale_y = 4;
    t.set_position(1, 2, 3);
    t.m_parent = &parent;
    t.init();
    EXPECT_EQ(t.m_pivot_x, 0.0f);
    EXPECT_EQ(t.m_rotation_z, 0.0f);
    EXPECT_EQ(t.m_scale_x, 1.0f);
    EXPECT_EQ(t.m_scale_y, 1.0f);
    EXPECT_EQ(t.m_scale_z, 1.0f);
    EXPECT_EQ(t.m_position_z, 0.0f);
    EXPECT_EQ(t.m_parent, nullptr);
}

TEST(Transform, WorldUnderRotatedAndScaledParent)
{
    // The child's offset of 10 is scaled by 2 to 20, turned a quarter so that it points along y,
    // then moved by the parent to (100, 100 + 20). Moving before turning would give another point.
    KC_TRANSFORM parent;
    parent.set_position(100, 100, 0);
    parent.m_scale_x = parent.m_scale_y = 2;
    parent.m_rotation_z = HALF_PI;
    KC_TRANSFORM child;
    child.set_position(10, 0, 7);
    child.m_pivot_x = 5;
    child.m_parent = &parent;

    const KC_TRANSFORM world = child.get_world();
    // HALF_PI is rounded, so its cosine is not exactly 0 and the position needs a tolerance.
    EXPECT_NEAR(world.m_position_x, 100.0f, 1e-4);
    EXPECT_NEAR(world.m_position_y, 120.0f, 1e-4);
    EXPECT_EQ(world.m_scale_x, 2.0f);
    EXPECT_EQ(world.m_scale_y, 2.0f);
    EXPECT_EQ(world.m_rotation_z, HALF_PI);
    // A parent never changes the pivot or position z.
    EXPECT_EQ(world.m_pivot_x, 5.0f);
    EXPECT_EQ(world.m_position_z, 7.0f);
}

TEST(Transform, ChainComposesFromTheRootDown)
{
    KC_TRANSFORM root;
    root.set_position(1000, 0, 0);
    KC_TRANSFORM middle;
    middle.set_position(0, 0, 0);
    middle.m_scale_x = 3;
    middle.m_parent = &root;
    KC_TRANSFORM leaf;
    leaf.set_position(2, 0, 0);
    leaf.m_parent = &middle;
    // 2 * 3 from middle, plus 1000 from root. Skipping middle would give 1002, skipping root 6.
    EXPECT_EQ(leaf.get_world().m_position_x, 1006.0f);
    EXPECT_EQ(leaf.get_world().m_scale_x, 3.0f);
}

TEST(Transform, ApplyParentFlagsSkipTheirStep)
{
    KC_TRANSFORM parent;
    parent.set_position(50, 60, 0);
    parent.m_scale_x = 2;
    parent.m_rotation_z = 1;
    KC_TRANSFORM t;
    t.set_position(10, 10, 0);
    // With all three flags set, nothing of the parent's position, scale or rotation gets through.
    t.apply_parent(true, true, true, parent);
    EXPECT_EQ(t.m_position_x, 10.0f);
    EXPECT_EQ(t.m_rotation_z, 0.0f);
    EXPECT_EQ(t.m_scale_x, 1.0f);
}

struct HIT_CASE {
    float x, y;
    bool inside;
};

TEST(HitShape, CircleEdgeIsOutside)
{
    KC_TRANSFORM t;
    t.m_pivot_x = 40; // the pivot plays no part for a circle
    KC_HIT_SHAPE circle{KC_HIT_CIRCLE, 10, 0, &t};
    // The radius is 10: (7.1, 7.1) gives 50.41 + 50.41 = 100.82, more than 100, so it is outside
    // although each coordinate alone is below 10.
    const HIT_CASE cases[] = {
        {0, 9.9f, true}, {0, 10, false}, {10, 10, false}, {-9.9f, 0, true}, {0, 0, true}, {7.1f, 7.1f, false},
    };
    for (const HIT_CASE& c : cases)
        EXPECT_EQ(circle.contains(c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(HitShape, RectangleStrictEdgesPlainAndTurned)
{
    KC_TRANSFORM t;
    t.set_position(200, 200, 0);
    t.m_pivot_x = 50;
    t.m_pivot_y = 20;
    KC_HIT_SHAPE rect{KC_HIT_RECTANGLE, 100, 40, &t};
    // The pivot puts the centre at the position, so the rectangle covers x 150 to 250 and y 180 to
    // 220, borders excluded.
    const HIT_CASE plain[] = {
        {249, 219, true}, {250, 200, false}, {150, 200, false}, {151, 181, true}, {200, 220, false}, {200, 180, false},
    };
    for (const HIT_CASE& c : plain)
        EXPECT_EQ(rect.contains(c.x, c.y), c.inside) << c.x << "," << c.y;

    t.m_rotation_z = HALF_PI;
    // Turned back by a quarter, the offset (19, 45) becomes (45, -19), within 50 and 20, while
    // (45, 19) becomes (19, -45), beyond 20.
    const HIT_CASE turned[] = {{219, 245, true}, {245, 219, false}, {200, 200, true}};
    for (const HIT_CASE& c : turned)
        EXPECT_EQ(rect.contains(c.x, c.y), c.inside) << c.x << "," << c.y;
}

TEST(HitShape, RectangleFollowsItsParent)
{
    KC_TRANSFORM parent;
    parent.set_position(500, 500, 0);
    KC_TRANSFORM t;
    t.m_pivot_x = 10;
    t.m_pivot_y = 10;
    t.m_parent = &parent;
    KC_HIT_SHAPE rect{KC_HIT_RECTANGLE, 20, 20, &t};
    // The parent moves the rectangle to 490 to 510 on both axes. (5, 5) would be inside if the
    // parent were ignored.
    EXPECT_TRUE(rect.contains(505, 495));
    EXPECT_FALSE(rect.contains(5, 5));
}

TEST(HitShape, NoneAndUnknownTypesNeverHit)
{
    KC_TRANSFORM t;
    // A circle of this size would contain the origin, so the type alone makes the answer false.
    for (int type : {int(KC_HIT_NONE), 3, -1}) {
        KC_HIT_SHAPE shape{type, 1000, 1000, &t};
        EXPECT_FALSE(shape.contains(0, 0)) << type;
    }
}
