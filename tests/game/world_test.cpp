// The shipped world against what the missions and the autopilot need of it.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

using engine::kRight;
using engine::kUp;
using engine::Vec3;

class World : public testing::Test {
protected:
    Vec3 at(const std::string& path) { return world[path].position(); }

    /// The distance to the first solid thing along a ray.
    float freeRange(Vec3 from, Vec3 direction) {
        // A miss or a trigger gives 1e9, which passes any "at least this far" check.
        const auto hit = world.engine().physics().raycast(from, direction);
        return hit && !hit->collider->trigger ? hit->distance : 1e9f;
    }

    // The direction is not of unit length here, so this relies on the ray's distance being in
    // world units.
    bool isClear(Vec3 from, Vec3 to) { return freeRange(from, to - from) >= glm::distance(from, to); }

    static std::vector<Vec3> pointsAlong(Vec3 from, Vec3 to, float spacing) {
        std::vector<Vec3> points;
        // Rounding up keeps the gaps within `spacing` and includes both ends: 10 units at a
        // spacing of 4 give 3 steps and 4 points. The ends must differ, as the loop divides by the
        // number of steps.
        const float steps = glm::ceil(glm::distance(from, to) / spacing);
        for (float step = 0; step <= steps; ++step) points.push_back(glm::mix(from, to, step / steps));
        return points;
    }

    /// Whether a strip is level at y = 0 with nothing standing on it.
    testing::AssertionResult isDrivable(Vec3 from, Vec3 to, float halfWidth) {
        // Up crossed with the direction of travel points to the right, level with the ground.
        const Vec3 side = engine::normalized(glm::cross(kUp, to - from)) * halfWidth;
        for (const Vec3& middle : pointsAlong(from, to, 4)) {
            for (const float across : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f}) {
                // The ray starts at y = 100 whatever the height of the ends, and falls onto the
                // first thing below. An object on the strip gives a height above 0, and missing
                // ground a hugely negative one, so both fail.
                const Vec3 above = (middle + side * across) * Vec3(1, 0, 1) + kUp * 100.0f;
                const float height = 100 - freeRange(above, -kUp);
                if (std::abs(height) > 0.01f) {
                    return testing::AssertionFailure()
                           << fmt::format("height {} at {}, {}", height, above.x, above.z);
                }
            }
        }
        return testing::AssertionSuccess();
    }

    /// How far a leg is above the highest ground on it or `halfWidth` to either side.
    float leastClearance(Vec3 from, Vec3 to, float halfWidth) {
        const Vec3 side = engine::normalized(glm::cross(kUp, to - from)) * halfWidth;
        float least = 1e9f;
        for (const Vec3& middle : pointsAlong(from, to, 100)) {
            for (const float across : {-1, 0, 1}) {
                // Starting 5000 above the leg lets ground higher than the leg count as well. A hit
                // after 5200 means 200 of clearance; one after 4950 gives -50, a leg that runs
                // inside a hill.
                least = std::min(least, freeRange(middle + side * across + kUp * 5000.0f, -kUp) - 5000);
            }
        }
        return least;
    }

    TestWorld world{"objects: [{include: scenes/game/world.yaml}, {name: FPSvucut}]"};
};

TEST_F(World, JetsCanTaxiBetweenTheWaypointsOfBothAirfields) {
    // Pairs of waypoint numbers to be joined by a straight, level strip 28 wide. The same list
    // holds for both teams.
    const std::pair<int, int> legs[] = {{90, 110}, {30, 50}, {50, 51}, {50, 55}, {51, 60},
                                        {60, 70},  {70, 81}, {70, 85}, {81, 90}};
    for (const std::string team : {"blue", "red"}) {
        const auto waypoint = [&](int n) { return at(fmt::format("{}/airport1-{}", team, n)); };
        for (const auto& [from, to] : legs) EXPECT_TRUE(isDrivable(waypoint(from), waypoint(to), 14)) << team;
    }
    EXPECT_TRUE(isDrivable({0, 0, -400}, {0, 0, 1900}, 55));
}

TEST_F(World, TheConvoyRoadAndTheStartsAreLevelAndFree) {
    for (int n = 5; n <= 25; ++n) {
        // The remainder closes the circle, so the leg after T25 leads to T1.
        EXPECT_TRUE(isDrivable(at(fmt::format("T{}", n)), at(fmt::format("T{}", n % 25 + 1)), 8))
            << "after T" << n;
    }
    // Two short cuts that the circle above does not cover.
    for (const char* stop : {"T11", "T13"}) EXPECT_TRUE(isDrivable(at(stop), at("T16"), 8)) << stop;
    for (const char* start : {"ucakf16", "ucaksu27", "heliah64d", "heliahp64descort", "heliahp64dteror",
                              "fp1", "fp2", "fp3", "tankkonum", "hedeftahtasikonum"}) {
        // Checks a square of 16 by 16 around the start, not just the point itself.
        EXPECT_TRUE(isDrivable(at(start) - kRight * 8.0f, at(start) + kRight * 8.0f, 8)) << start;
    }
}

TEST_F(World, RoutesAndApproachesStayAboveTheLand) {
    for (const std::string team : {"blue", "red"}) {
        const auto point = [&](int n) { return at(fmt::format("{}/navpointobj{}", team, n)); };
        const auto waypoint = [&](int n) { return at(fmt::format("{}/airport1-{}", team, n)); };
        for (int n = 1; n <= 7; ++n) {
            SCOPED_TRACE(fmt::format("{} route point {}", team, n));
            // The route is a ring too: point 7 leads back to point 1.
            EXPECT_GT(leastClearance(point(n), point(n % 7 + 1), 400), 120);
            // Points 1 to 4 approach waypoint 0, and points 5 to 7 approach waypoint 15.
            EXPECT_GT(leastClearance(point(n), waypoint(n <= 4 ? 0 : 15), 300), 80);
        }
        EXPECT_GT(leastClearance(waypoint(10), waypoint(16), 300), 100) << team;
        EXPECT_GT(leastClearance(waypoint(120), point(1), 300), 100) << team;
    }
    EXPECT_GT(leastClearance(at("havadabaslamayeri01"), {0, 60, -300}, 150), 50);
    // Flown at a height of 100, so more than 99 of clearance leaves the ground less than 1 high
    // along the whole stretch.
    EXPECT_GT(leastClearance({0, 100, 1600}, {0, 100, 40000}, 150), 99) << "the stretch for low flying";
}

TEST_F(World, TheCanyonIsWideRoofedAndHiddenFromItsGuns) {
    // The roof has to be switched on before it can be measured, and goes off again below so that
    // the later rays meet the land alone.
    for (const char* group : {"CanyonTavan", "canyonadahdf"})
        world["WORLD_DUZELT"].anyChild(group)->setActive(true);
    std::vector<Vec3> course{at("blue/navpointobj7")};
    for (int n = 1; n <= 10; ++n) course.push_back(at(fmt::format("hedefpoint{}", n)));
    // The course begins with navpointobj7, so index 5 is hedefpoint5.
    EXPECT_NEAR(freeRange(course[5] + kRight * 60.0f, kUp), 200, 1);
    for (const char* group : {"CanyonTavan", "canyonadahdf"}) world[group].setActive(false);

    // Carries the course 2000 units past its last point, so the way out is checked too.
    course.push_back(course.back() - engine::kForward * 2000.0f);
    for (std::size_t leg = 1; leg < course.size(); ++leg) {
        for (const Vec3& point : pointsAlong(course[leg - 1], course[leg], 50)) {
            SCOPED_TRACE(fmt::format("at {}, {}", point.x, point.z));
            // More than 300 to each side makes the canyon over 600 wide. ASSERT stops at the first
            // bad point, so one narrow place does not report hundreds of failures.
            ASSERT_GT(std::min(freeRange(point, kRight), freeRange(point, -kRight)), 300);
            ASSERT_GT(freeRange(point, -kUp), 200);
            for (const char* gun : {"ucaksavar1konum", "ucaksavar2konum"}) {
                // The gun looks from 20 above its place at a point 190 above the course, just
                // under the roof at 200. If even that is hidden, the land itself gives cover.
                ASSERT_FALSE(isClear(at(gun) + kUp * 20.0f, point + kUp * 190.0f)) << gun;
            }
        }
    }
    for (const char* gun : {"ucaksavar1konum", "ucaksavar2konum"}) {
        EXPECT_NEAR(freeRange(at(gun) + kUp, -kUp), 1, 0.1f) << gun << " stands on the mesa";
        // The counterpart to the check above: 600 over the course, a target is in plain sight of
        // both guns, so they are not simply walled in.
        EXPECT_TRUE(isClear(at(gun) + kUp * 3.0f, course[5] + kUp * 600.0f)) << gun;
    }
}

}  // namespace
}  // namespace game
