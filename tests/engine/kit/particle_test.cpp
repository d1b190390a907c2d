/*
 * Checks a particle system from XML loading through spawning, ageing and removal to the points
 * handed to the recording device. Randomness is predictable because g_random_state points at a
 * fixture member that starts at 0, while the tests step m_expected_state through the same
 * generator. That lets them compare exact positions and also the number of draws taken. spawn()
 * adds a particle once the spawn timer has reached the period, and update_and_purge() ages
 * particles by g_frame_delta, so tests set the timer and the delta before calling them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "engine/core/globals.h"
#include "engine/core/text_utils.h"
#include "engine/kit/particle_system_ex.h"
#include "engine/kit/sprite.h"
#include "engine/kit/transform.h"
#include "engine/render/render_state.h"
#include "engine/resources/resource_manager.h"
#include "recording_fixture.h"
#include "repository_fixture.h"

using namespace KEL;

class ParticleTest : public RECORDING_TEST {
protected:
    void SetUp() override
    {
        RECORDING_TEST::SetUp();
        m_state = 0;
        g_random_state = &m_state;
    }
    // The global points into this fixture, so it is cleared before the fixture dies.
    // RECORDING_TEST has no TearDown of its own to call; its kept globals are members.
    void TearDown() override { g_random_state = nullptr; }

    // An emitting system whose first spawn is due now.
    std::unique_ptr<KC_PARTICLE_SYSTEM_EX> emitter()
    {
        // The timer is set to the period the system has now. A test that changes the period
        // afterwards must set the timer again if it needs a spawn at once.
        auto system = std::make_unique<KC_PARTICLE_SYSTEM_EX>(&m_texture);
        system->m_emitting = true;
        system->m_spawn_timer = system->m_spawn_period;
        return system;
    }
    void load(KC_PARTICLE_SYSTEM_EX& system, const char* xml)
    {
        // ASSERT_TRUE returns from this helper only: after a parse error the system stays unloaded
        // and the calling test carries on. The parsed text stays in m_document until the next
        // load, so a test can load the same node again.
        ASSERT_TRUE(m_document.load_string(xml));
        system.load(m_document.child("particles"));
    }
    // The draws the test expects: the generator's own steps.
    uint32_t next_draw() { return next_random_state(m_expected_state); }

    uint32_t m_state = 0;
    uint32_t m_expected_state = 0;
    KC_TEXTURE m_texture = texture(32, 24);
    pugi::xml_document m_document;
};

TEST_F(ParticleTest, ConstructorDefaults)
{
    KC_PARTICLE_SYSTEM system(&m_texture);
    EXPECT_EQ(system.m_max_count, 8096);
    EXPECT_EQ(system.m_render_state.m_flags, 0x3416u);
    // Matches the height of the 32 x 24 fixture texture.
    EXPECT_EQ(system.m_template.m_point.m_size, 24.0f);
    EXPECT_EQ(system.m_template.m_point.m_color, 0xFFFFFFFFu);
    EXPECT_EQ(system.m_template.m_lifetime, 2.0f);
    EXPECT_EQ(system.m_template.m_velocity_y, 150.0f);
    EXPECT_EQ(system.m_gravity[1], 140.0f);
    EXPECT_FALSE(system.m_emitting);
    EXPECT_EQ(system.m_spawn_period, 1.0f);
    KC_PARTICLE_SYSTEM_EX ex(&m_texture);
    EXPECT_EQ(ex.m_start_size, 4.0f);
    EXPECT_EQ(ex.m_end_size, 20.0f);
    EXPECT_EQ(ex.m_radial, 0.0f);
}

TEST_F(ParticleTest, LoadReadsAttributesAndChildren)
{
    KC_PARTICLE_SYSTEM_EX system(&m_texture);
    load(system, R"(<particles texture="petal.png" multiply="false" maxCount="60" spreadAngle="0.6"
        frequency="8" gravity="0 12" area="1024 40">
        <lifetime>9</lifetime><velocity>10 45</velocity><tangent>0.3</tangent><radial>-2</radial>
        <startSize>24</startSize><endSize>18</endSize>
        <startColor>FFFFE0EA</startColor><averColor>E0FFC8D8</averColor><endColor>00FFB8CC</endColor>
        </particles>)");
    EXPECT_EQ(system.m_render_state.m_flags & RF_ADDITIVE, 0u);
    EXPECT_EQ(system.m_max_count, 60);
    EXPECT_FLOAT_EQ(system.m_spread_angle, 0.6f);
    // The period is the reciprocal of the frequency: 1 / 8 = 0.125 s.
    EXPECT_EQ(system.m_spawn_period, 0.125f);
    EXPECT_EQ(system.m_gravity[0], 0.0f);
    EXPECT_EQ(system.m_gravity[1], 12.0f);
    // Two numbers in "area" are a width and a height around the centre (512, 384), stored as left,
    // top, right, bottom: 512 - 512 = 0, 384 - 20 = 364, 512 + 512 = 1024, 384 + 20 = 404.
    const float area[4] = {0, 364, 1024, 404};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(system.m_area[i], area[i]);
    }
    EXPECT_EQ(system.m_area_radius, 0.0f);
    EXPECT_EQ(system.m_template.m_lifetime, 9.0f);
    EXPECT_EQ(system.m_velocity[0], 10.0f);
    EXPECT_EQ(system.m_velocity[1], 45.0f);
    EXPECT_FLOAT_EQ(system.m_tangent, 0.3f);
    EXPECT_EQ(system.m_radial, -2.0f);
    EXPECT_EQ(system.m_start_size, 24.0f);
    EXPECT_EQ(system.m_end_size, 18.0f);
    // The components are floats, so packing them again shows that no byte of the hex text was lost
    // or swapped on the way.
    EXPECT_EQ(pack_argb(system.m_start_color[0], system.m_start_color[1], system.m_start_color[2],
                        system.m_start_color[3]),
              0xFFFFE0EAu);
    EXPECT_EQ(pack_argb(system.m_end_color[0], system.m_end_color[1], system.m_end_color[2], system.m_end_color[3]),
              0x00FFB8CCu);
}

TEST_F(ParticleTest, AbsentKeepsDefaultsEmptyReadsZeroAndNoTextureReadsNothing)
{
    KC_PARTICLE_SYSTEM_EX plain(&m_texture);
    load(plain, R"(<particles texture="spark.png" area="20" gravity="5"><lifetime/><startSize></startSize></particles>)");
    EXPECT_NE(plain.m_render_state.m_flags & RF_ADDITIVE, 0u); // absent "multiply" stays additive
    EXPECT_EQ(plain.m_max_count, 8096);
    EXPECT_EQ(plain.m_gravity[0], 0.0f); // one number is no vector
    EXPECT_EQ(plain.m_gravity[1], 0.0f);
    // A child that is present but empty reads as 0, while the absent endSize below keeps its
    // default of 20.
    EXPECT_EQ(plain.m_template.m_lifetime, 0.0f);
    EXPECT_EQ(plain.m_start_size, 0.0f);
    EXPECT_EQ(plain.m_end_size, 20.0f);
    // A single number in "area" is a radius instead: the first two entries hold the centre, the
    // third stays 0 and the radius goes to m_area_radius.
    EXPECT_EQ(plain.m_area[0], 512.0f);
    EXPECT_EQ(plain.m_area[1], 384.0f);
    EXPECT_EQ(plain.m_area[2], 0.0f);
    EXPECT_EQ(plain.m_area_radius, 20.0f);

    KC_PARTICLE_SYSTEM_EX empty_area(&m_texture);
    load(empty_area, R"(<particles texture="spark.png" area="" frequency="0" multiply="yes"/>)");
    EXPECT_EQ(empty_area.m_area_radius, 0.0f);
    EXPECT_EQ(empty_area.m_area[2], 0.0f);
    // A frequency of 0 makes the period 1 / 0, which is infinite in float, so a finite timer
    // cannot reach it.
    EXPECT_TRUE(std::isinf(empty_area.m_spawn_period));

    KC_PARTICLE_SYSTEM_EX untextured(&m_texture);
    // Without a "texture" attribute nothing else is read, so both the count of 3 and the lifetime
    // of 5 are ignored. An attribute that is present but empty, as in HugeNumbersAreClampedAsRead,
    // does not stop the load.
    load(untextured, R"(<particles maxCount="3"><lifetime>5</lifetime></particles>)");
    EXPECT_EQ(untextured.m_max_count, 8096);
    EXPECT_EQ(untextured.m_template.m_lifetime, 2.0f);
}

TEST_F(ParticleTest, TextureTakenFromTheRepositoryIsGivenBack)
{
    // Declared outside the inner scope so that it outlives the system, whose destructor must still
    // find the published release callback to drop its reference.
    REPOSITORY_FIXTURE repository("particles");
    repository.add_picture("petal.png", 16, 8);
    repository.scan();
    {
        KC_PARTICLE_SYSTEM_EX system(&m_texture);
        load(system, R"(<particles texture="petal.png"/>)");
        // The system starts on the fixture's texture, so a different pointer proves that the
        // picture came from the repository.
        ASSERT_NE(system.m_texture, &m_texture);
        EXPECT_EQ(system.m_texture->m_height, 8);
        EXPECT_EQ(system.m_texture_height, 8);
        EXPECT_EQ(repository.entry("petal.png")->m_ref_count, 1);
        system.load(m_document.child("particles")); // a second load keeps one reference
        EXPECT_EQ(repository.entry("petal.png")->m_ref_count, 1);
    }
    EXPECT_EQ(repository.entry("petal.png")->m_ref_count, 0);
}

TEST_F(ParticleTest, LifeColourAndRecycling)
{
    auto system = emitter();
    system->m_spawn_period = 1000; // only the first spawn
    system->m_spawn_timer = 1000;
    system->m_gravity[1] = 0;
    system->spawn();
    ASSERT_EQ(system->m_live_count, 1);
    // The pointer is kept across the updates below, which works because a particle stays at its
    // address while it is live. It must not be read after the update that removes it.
    KC_PARTICLE* p = system->m_live;
    EXPECT_EQ(p->m_point.m_size, 4.0f); // the start size

    g_frame_delta = 0.5f;
    // With the default lifetime of 2 s, each update of 0.5 s takes 0.25 off the life. The particle
    // is still live at 0 and at -0.25; only the update after the life has turned negative removes
    // it.
    const float lives[] = {0.75f, 0.5f, 0.25f, 0.0f, -0.25f};
    for (int i = 0; i < 5; ++i) {
        system->update_and_purge();
        ASSERT_EQ(system->m_live_count, 1);
        EXPECT_EQ(p->m_life, lives[i]);
        if (i == 1) { // half life: exactly the average colour
            EXPECT_EQ(p->m_point.m_color, pack_argb(0, 1, 0, 1));
        }
        // At life 0 the colour has arrived at the end colour.
        if (i == 3) {
            EXPECT_EQ(p->m_point.m_color, pack_argb(1, 247.0f / 255, 0, 136.0f / 255));
        }
    }
    EXPECT_EQ(p->m_point.m_color >> 16 & 0xFF, 255u); // beyond the end colour: clamped
    // Unlike the colour, the size is not clamped: after 2.5 s of a 2 s life it is 4 + 16 * 1.25 =
    // 24, past the end size of 20.
    EXPECT_EQ(p->m_point.m_size, 4.0f + 16.0f * 2.5f / 2.0f);
    system->update_and_purge();
    EXPECT_EQ(system->m_live_count, 0);
    // The purge leaves the spent particle in neither of the two lists.
    EXPECT_EQ(system->m_live, nullptr);
    EXPECT_EQ(system->m_dead, nullptr);
}

// A lifetime that is no positive decimal number ends the particle at its
// first update, even one without elapsed time, instead of keeping it forever.
TEST_F(ParticleTest, UnusableLifetimeEndsTheParticleAtItsFirstUpdate)
{
    for (const char* lifetime : {"", "0", "-1", "nan", "inf"}) {
        SCOPED_TRACE(lifetime);
        auto system = emitter();
        // The temporary string lives until the end of the full expression, so the pointer from
        // c_str() is valid throughout load().
        load(*system, (std::string("<particles texture=\"spark.png\"><lifetime>") + lifetime +
                       "</lifetime></particles>").c_str());
        system->m_spawn_period = 1000; // only the first spawn
        system->m_spawn_timer = 1000;
        system->spawn();
        ASSERT_EQ(system->m_live_count, 1);
        // With a lifetime of 0 and no elapsed time, dividing age by lifetime would be 0 / 0; the
        // size must come out finite all the same.
        g_frame_delta = 0.0f;
        system->update_and_purge();
        // Reading m_live relies on the particle still being listed after its first update. That
        // update ends its life, and the next one takes it off the list.
        EXPECT_TRUE(std::isfinite(system->m_live->m_point.m_size));
        g_frame_delta = 0.5f;
        system->update_and_purge();
        EXPECT_EQ(system->m_live_count, 0);
    }
}

TEST_F(ParticleTest, SpawnTimingAtMostOnePerUpdate)
{
    auto system = emitter();
    system->m_frequency = 30;
    system->m_spawn_period = 1.0f / 30;
    // The timer still holds the default period of 1 s, well over 1/30 s, so this spawn is due and
    // the loop starts just after a spawn.
    system->spawn();
    ASSERT_EQ(system->m_live_count, 1);
    g_frame_delta = 1.0f / 120;
    int spawns = 0;
    int last_gap = 0;
    int gap = 0;
    for (int i = 0; i < 120; ++i) {
        // The change in the live count equals the number of spawns only because nothing dies
        // meanwhile: the loop covers 1 s and the default lifetime is 2 s.
        const int before = system->m_live_count;
        system->update_and_purge();
        const int added = system->m_live_count - before;
        ASSERT_LE(added, 1);
        ++gap;
        if (added) {
            ++spawns;
            // The timer is exactly 0 after a spawn, so no remainder builds up and the gaps stay
            // equal.
            EXPECT_EQ(system->m_spawn_timer, 0.0f);
            last_gap = gap;
            gap = 0;
        }
    }
    // Four steps of 1/120 s add up to exactly 1/30 s in float: one spawn
    // every fourth update, 30 in the second.
    EXPECT_EQ(last_gap, 4);
    EXPECT_EQ(spawns, 30);

    auto limited = emitter();
    limited->m_max_count = 1;
    limited->spawn();
    // Far overdue against a period of 1 s, so only the limit of one particle can hold this spawn
    // back.
    limited->m_spawn_timer = 100;
    limited->spawn();
    EXPECT_EQ(limited->m_live_count, 1);
    limited->m_emitting = false;
    // Room is made for more particles so that the cleared m_emitting flag is the only reason left
    // to refuse.
    limited->m_max_count = 5;
    limited->spawn();
    EXPECT_EQ(limited->m_live_count, 1);
}

TEST_F(ParticleTest, RectangleAreaPositionsFromTheRandomState)
{
    auto system = emitter();
    system->m_area[0] = 95;
    system->m_area[2] = 105;
    system->m_area[1] = 50;
    system->m_area[3] = 50; // an empty side takes no draw
    std::set<float> xs;
    for (int i = 0; i < 200; ++i) {
        // No time passes in this loop, so the timer is made due by hand before each spawn. m_live
        // then points at the newest particle.
        system->m_spawn_timer = system->m_spawn_period;
        system->spawn();
        const uint32_t x_draw = next_draw();
        next_draw(); // the spread
        // The top bit is masked off and the remainder by the width 10 is added to the left edge,
        // so the right edge is never reached: a draw ending in 7 gives 95 + 7 = 102.
        EXPECT_EQ(system->m_live->m_point.m_x, 95.0f + static_cast<float>((x_draw & 0x7FFFFFFFu) % 10));
        EXPECT_EQ(system->m_live->m_point.m_y, 50.0f);
        xs.insert(system->m_live->m_point.m_x);
    }
    // Equal states after 200 spawns show that each took exactly two draws, one for x and one for
    // the spread.
    EXPECT_EQ(m_state, m_expected_state);
    // Every second draw is an x, and the generator's lowest bit alternates,
    // so the x draws are all odd: only the even places of [95, 105) come.
    EXPECT_EQ(xs, (std::set<float>{96, 98, 100, 102, 104}));
}

TEST_F(ParticleTest, CircleOfRadiusZeroAndSpreadZero)
{
    auto system = emitter();
    // Only the centre is moved; the radius stays 0, so each particle must land exactly on it.
    system->m_area[0] = 512 + 30;
    system->m_area[1] = 384 - 20;
    system->m_velocity[0] = 3;
    system->m_velocity[1] = -4;
    for (int i = 0; i < 5; ++i) {
        system->m_spawn_timer = system->m_spawn_period;
        system->spawn();
        EXPECT_EQ(system->m_live->m_point.m_x, 542.0f);
        EXPECT_EQ(system->m_live->m_point.m_y, 364.0f);
        // With no spread the velocity comes through exactly, without rounding from a rotation.
        EXPECT_EQ(system->m_live->m_velocity_x, 3.0f);
        EXPECT_EQ(system->m_live->m_velocity_y, -4.0f);
    }
    // Three draws per particle: distance, angle, spread.
    for (int i = 0; i < 15; ++i)
        next_draw();
    // A radius of 0 still takes its distance and angle draws, unlike the empty side of a
    // rectangle, which takes none. Skipping them would shift every later random value.
    EXPECT_EQ(m_state, m_expected_state);
}

TEST_F(ParticleTest, SpreadTurnsWithinHalfTheAngleEitherSide)
{
    auto system = emitter();
    system->m_spread_angle = 1.0f;
    system->m_velocity[0] = 0;
    system->m_velocity[1] = 100;
    for (int i = 0; i < 50; ++i) {
        system->m_spawn_timer = system->m_spawn_period;
        system->spawn();
        const KC_PARTICLE& p = *system->m_live;
        // Distance, angle, then the spread's fraction: turned by half the
        // spread, then back by the fraction of it.
        next_draw();
        next_draw();
        // The top 16 bits divided by 65535 give a fraction from 0 to 1, both ends included.
        const float fraction = static_cast<float>(next_draw() >> 16) * (1.0f / 65535.0f);
        EXPECT_NEAR(std::hypot(p.m_velocity_x, p.m_velocity_y), 100.0f, 1e-3);
        // Swapping the arguments and negating x measures the turn away from +y, the direction of
        // the unturned velocity (0, 100). A fraction of 0 gives +0.5 rad and a fraction of 1 gives
        // -0.5 rad.
        EXPECT_NEAR(std::atan2(-p.m_velocity_x, p.m_velocity_y), 0.5f - fraction, 1e-6f);
    }
}

TEST_F(ParticleTest, RadialAndTangentFollowTheMotion)
{
    KC_PARTICLE_SYSTEM_EX system(&m_texture);
    system.m_radial = 10;
    system.m_tangent = 5;
    g_frame_delta = 0.5f;
    // A particle at rest has no direction to push along, and normalising its zero velocity would
    // divide by zero. It must stay at rest.
    KC_PARTICLE still;
    system.update_particle(&still);
    EXPECT_EQ(still.m_velocity_x, 0.0f);
    EXPECT_EQ(still.m_velocity_y, 0.0f);
    KC_PARTICLE moving;
    // The velocity (6, 0) has the direction (1, 0). Over 0.5 s radial adds 10 * 0.5 = 5 along it
    // and tangent adds 5 * 0.5 = 2.5 at right angles to it.
    moving.m_velocity_x = 6;
    system.update_particle(&moving);
    EXPECT_FLOAT_EQ(moving.m_velocity_x, 6 + 5);  // radial along +x
    EXPECT_FLOAT_EQ(moving.m_velocity_y, 2.5f);   // tangent turns towards +y
}

TEST_F(ParticleTest, DrawnWithAnIdentityWorldAfterASprite)
{
    auto system = emitter();
    system->m_area[0] = 100;
    system->m_area[1] = 200;
    system->spawn();
    KC_TEXTURE t = texture(10, 10);
    KC_SPRITE sprite(&t);
    // The sprite leaves a moved and rotated world behind. If the particles were drawn with it, the
    // point would not come out at (100, 200).
    sprite.set_position(500, 500, 0);
    sprite.m_transform->m_rotation_z = 1;
    sprite.draw();
    system->draw();
    ASSERT_EQ(m_device->m_draws.size(), 2u); // the sprite's batch was flushed first
    const auto& points = m_device->m_draws[1];
    EXPECT_TRUE(points.m_points);
    ASSERT_EQ(points.m_point_list.size(), 1u);
    EXPECT_EQ(points.m_point_list[0].m_x, 100.0f);
    EXPECT_EQ(points.m_point_list[0].m_y, 200.0f);
    EXPECT_EQ(points.m_point_list[0].m_size, 4.0f);
    EXPECT_EQ(points.m_state.m_flags, 0x3416u);
}

// Areas and spreads far beyond the screen are clamped as read, so placing a
// particle never overflows, wherever the owner moves the area.
TEST_F(ParticleTest, HugeNumbersAreClampedAsRead)
{
    KC_PARTICLE_SYSTEM_EX damaged(&m_texture);
    pugi::xml_document fixture;
    const std::string path = std::string(KEL_SOURCE_DIR) + "/tests/engine/kit/fixtures/particles-area-int-overflow.xml";
    ASSERT_TRUE(fixture.load_file(path.c_str()));
    ASSERT_TRUE(damaged.load(fixture.child("particles")));
    // " 3000000000": the leading space leaves an empty first number, so a
    // rectangle of no width whose height is cut to the largest size.
    EXPECT_EQ(damaged.m_area[2] - damaged.m_area[0], 0.0f);
    // The height 3000000000 is cut to 65536.
    EXPECT_EQ(damaged.m_area[3] - damaged.m_area[1], 65536.0f);
    EXPECT_EQ(damaged.m_area_radius, 0.0f);

    auto system = emitter();
    load(*system, R"(<particles texture="" area="3e9 -40" spreadAngle="1e30" maxCount="99999999999"/>)");
    // The width 3e9 is cut to 65536 and laid half each side of 512. The negative height becomes 0,
    // so top and bottom meet at 384.
    EXPECT_EQ(system->m_area[0], 512.0f - 32768.0f);
    EXPECT_EQ(system->m_area[2], 512.0f + 32768.0f);
    EXPECT_EQ(system->m_area[1], 384.0f);
    EXPECT_EQ(system->m_area[3], 384.0f);
    // The spread is held to one full turn, 2 pi, and keeps its sign, as the negative case below
    // shows. Sizes and counts below zero become 0 instead.
    EXPECT_FLOAT_EQ(system->m_spread_angle, 6.2831855f);
    EXPECT_EQ(system->m_max_count, INT_MAX);
    KC_PARTICLE_SYSTEM_EX negative(&m_texture);
    load(negative, R"(<particles texture="" area="-7" spreadAngle="-1e30" maxCount="-3"/>)");
    EXPECT_EQ(negative.m_area_radius, 0.0f);
    EXPECT_FLOAT_EQ(negative.m_spread_angle, -6.2831855f);
    EXPECT_EQ(negative.m_max_count, 0);

    // The owner moved the area far out: sides are taken within an int.
    system->m_area[0] = -3e9f;
    system->m_area[2] = 3e9f;
    // Both ends are cut to the same 1e9, so this side is empty and takes no draw.
    system->m_area[1] = 1e20f;
    system->m_area[3] = 1e20f;
    for (int i = 0; i < 50; ++i) {
        system->m_spawn_timer = system->m_spawn_period;
        system->spawn();
        // Both sides cut to 1e9 either way: a draw over the whole span.
        const uint32_t x_draw = next_draw();
        next_draw(); // the spread
        // The span of 2000000000 still fits in an int, whose largest value is 2147483647, so the
        // offset and the sum with -1000000000 cannot overflow.
        EXPECT_EQ(system->m_live->m_point.m_x,
                  static_cast<float>(-1000000000 + static_cast<int>((x_draw & 0x7FFFFFFFu) % 2000000000u)));
        EXPECT_EQ(system->m_live->m_point.m_y, 1e9f);
        EXPECT_TRUE(std::isfinite(system->m_live->m_velocity_x));
    }
}
