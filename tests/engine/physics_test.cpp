/*
 * Runs the physics on small scenes and checks rays, rigid bodies, contacts and the walking
 * character. World puts the scenery under a root with a SimulationFrame, while bodies added later
 * stand beside that root, so the ground can shift without them. Tests set a pose or velocity,
 * advance by whole steps of 0.02 s, then read positions or the names that a Witness has noted. Ray
 * queries also have to be right without a step in between.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"
#include "tests/support/test_world.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Notes the names of what its object meets.
struct Witness final : Component {
    // Called again for each step of an overlap, so the number of entries tells how many steps it
    // lasted.
    void triggerStay(Collider& other) override { inside.push_back(other.object().name()); }
    // Called when a contact starts, not while it lasts, so a body resting on the ground adds one
    // entry.
    void collisionBegan(Collider& other) override { struck.push_back(other.object().name()); }

    std::vector<std::string> inside, struck;
};

/// The world root, and level ground of either kind below it.
const std::string kMeshGround = "{name: Ground, scale: 20000, components: {MeshCollider: {mesh: plane}}}";
// The box is 100 high and centred at -50, which puts its top at height 0, level with the mesh
// ground.
const std::string kBoxGround =
    "{name: Ground, components: {BoxCollider: {size: [1000000, 100, 1000000], center: [0, -50, 0]}}}";

/// Stands on three wheels with its origin 2 above the ground.
constexpr char kJet[] = R"(
objects:
  - name: Jet
    position: [0, 2, 0]
    scale: 0.2
    components: {RigidBody: {mass: 200, drag: 1, angularDrag: 10, centerOfMass: 0}}
    children:
      - {name: hull, components: {Witness: {}, BoxCollider: {trigger: true, size: [30, 8, 40], center: [0, 2, 0]}}}
      - each: [{at: [0, -8.5, -12]}, {at: [-5, -8.5, 3]}, {at: [5, -8.5, 3]}]
        name: wheel${index}
        position: ${at}
        components: {SphereCollider: {radius: 1.5}, Witness: {}}
)";

// The scenery is pasted into the root's list of children, so it may hold several objects separated
// by commas. Witness has to be registered before the content that names it is loaded.
struct World : TestWorld {
    explicit World(const std::string& scenery = kMeshGround)
        : TestWorld("objects: [{name: Root, components: {SimulationFrame: {}}, children: [" + scenery + "]}]",
                    [](Registry& registry) { registry.add<Witness>("Witness"); }) {}

    std::optional<RayHit> ray(Vec3 origin, Vec3 direction) {
        return engine().physics().raycast(origin, direction);
    }
    std::string nameHit(Vec3 origin, Vec3 direction) {
        const auto hit = ray(origin, direction);
        return hit ? hit->object().name() : "nothing";
    }
};

// Reach is how far the shape extends from its object towards the ray, after the scale of 2. The
// second box, for example, has half a depth of 2 plus an offset of 1, so (2 + 1) * 2 = 6.
TEST(Rays, MeasureEveryShapeFromOutsideAndSkipItFromInside) {
    const struct {
        const char* collider;
        float reach;
    } shapes[] = {{"BoxCollider: {size: [2, 2, 4]}", 4},
                  {"BoxCollider: {size: [2, 2, 4], center: [0, 0, -1], trigger: true}", 6},
                  {"SphereCollider: {radius: 1.5}", 3},
                  {"CapsuleCollider: {radius: 1, height: 6}", 2}};
    for (const auto& [collider, reach] : shapes) {
        SCOPED_TRACE(collider);
        World world(std::string("{name: It, position: [0, 0, 90000], scale: 2, components: {") + collider +
                    "}}");
        // The direction has length 7, yet the distance has to come out in world units and not in
        // multiples of the direction.
        const auto hit = world.ray(Vec3(0), 7.0f * kForward);
        ASSERT_TRUE(hit);
        EXPECT_FLOAT_EQ(hit->distance, 90000 - reach);
        EXPECT_FLOAT_EQ(hit->point.z, 90000 - reach);
        // This ray starts at the middle of the shape and must not report it.
        EXPECT_FALSE(world.ray({0, 0, 90000}, kForward));
        // The widest shape reaches 3 to the side, so a ray 5 away passes it.
        EXPECT_FALSE(world.ray({5, 0, 0}, kForward));
        // A ray without a direction hits nothing.
        EXPECT_FALSE(world.ray(Vec3(0), Vec3(0)));
    }
}

TEST(Rays, SeeEveryChangeAtOnce) {
    World world;
    world.add(kJet);
    // The nose wheel is at z = -12 * 0.2 = -2.4 and its top at height 0.6, while the hull begins
    // at 1.6. A ray down from height 1 therefore starts below the hull and meets the wheel first.
    const Vec3 aboveNoseWheel(0, 1, -2.4f);
    Object &jet = world["Jet"], &wheel = world["wheel0"];
    EXPECT_EQ(world.nameHit(aboveNoseWheel, -kUp), "wheel0");

    // Each entry removes the wheel from the ray's path in its own way and puts it back when called
    // with false. No step runs in between, so the query itself has to notice the change.
    const std::function<void(bool)> waysToTakeItAway[] = {
        [&](bool away) { wheel.setLocalScale(away ? 0 : 1, 1, 1); },
        [&](bool away) { wheel.get<Collider>().setEnabled(!away); },
        [&](bool away) { jet.setActive(!away); },
        [&](bool away) { jet.turn(0, away ? 90 : -90, 0); },
        [&](bool away) { jet.setLocalScale(away ? 0.1f : 0.2f); },
        [&](bool away) { wheel.move(away ? 3 : -3, 0, 0); }};
    for (const auto& takeAway : waysToTakeItAway) {
        takeAway(true);
        EXPECT_EQ(world.nameHit(aboveNoseWheel, -kUp), "Ground");
        takeAway(false);
        EXPECT_EQ(world.nameHit(aboveNoseWheel, -kUp), "wheel0");
    }

    // The wheel keeps its place in the world when it changes parent, and no longer goes down with
    // the jet.
    wheel.setParent(world["Root"]);
    world.scene().destroy(jet);
    EXPECT_EQ(world.nameHit(aboveNoseWheel, -kUp), "wheel0");
    world.scene().destroy(wheel);
    EXPECT_NEAR(world.ray(aboveNoseWheel, -kUp)->distance, 1, 1e-4);
}

TEST(Rays, FindASmallSwitchInABodyThatStaysWhileTheWorldShifts) {
    World world;
    world.add(R"(objects: [{name: Jet, position: [0, 50, 0], components: {RigidBody: {useGravity: false}},
        children: [{name: switch, position: [0, 0, 1], components: {SphereCollider: {radius: 0.01}}}]}])");
    world.steps(1);
    // Moves the ground 100 down and far to the side. The jet is not a child of Root, so it has to
    // stay where it is, also through the next step.
    world["Root"].setPosition({-5700, -100, 57000});
    // The switch has a radius of 0.01, so a ray 0.009 off its centre hits and one 0.011 off
    // misses.
    EXPECT_EQ(world.nameHit({0.009f, 50, 0}, kForward), "switch");
    EXPECT_EQ(world.nameHit({0.011f, 50, 0}, kForward), "nothing");
    EXPECT_NEAR(world.ray({-5700, 0, 57000}, -kUp)->distance, 100, 1e-3);
    world.steps(1);
    EXPECT_EQ(world["Jet"].position(), Vec3(0, 50, 0));
}

TEST(Bodies, FollowGravityPushesDragAndFrozenAxes) {
    World world;
    world.add("objects: [{name: It, position: [0, 500, 0], components: {RigidBody: {mass: 4, drag: 2}}}]");
    RigidBody& body = world.get<RigidBody>("It");
    body.addAcceleration({100, 0, 0});
    body.addForce({0, 0, 100});
    world.steps(1);
    // The force of 100 on a mass of 4 gives 25, whereas the acceleration ignores the mass. Drag
    // then takes 2 * 0.02 = 4 % of the new velocity, which leaves x at 100 * 0.02 * 0.96 = 1.92.
    // The position moves with this new velocity, not with the one before the step.
    const Vec3 expected = Vec3(100, -kGravity, 25) * kStep * (1 - 2 * kStep);
    EXPECT_LT(glm::distance(body.velocity(), expected), 1e-5);
    EXPECT_LT(glm::distance(world["It"].position(), Vec3(0, 500, 0) + expected * kStep), 1e-4);

    world["It"].setPosition({7, 900, 7});
    body.constraints = Freeze::PositionZ;
    body.setAngularVelocity({0, 100, 0});
    world.steps(1);
    // Only drag acts on x now, since a push lasts for a single step: 1.92 * 0.96 = 1.8432.
    EXPECT_FLOAT_EQ(body.velocity().x, expected.x * (1 - 2 * kStep));
    EXPECT_EQ(world["It"].position().z, 7);
    // A spin of 100 is cut to maxAngularSpeed, so one step turns the body by that speed times the
    // step, in degrees.
    EXPECT_NEAR(world["It"].eulerAngles().y, glm::degrees(body.maxAngularSpeed * kStep), 1e-3);
}

TEST(Bodies, StayPutWhileAsleepOrKinematic) {
    World world;
    world.add(
        "objects: [{name: It, position: [0, 500, 0], components: {RigidBody: {velocity: [300, 0, 0]}}}]");
    RigidBody& body = world.get<RigidBody>("It");
    body.sleep();
    world.seconds(1);
    EXPECT_EQ(world["It"].position(), Vec3(0, 500, 0));
    body.wake();
    world.steps(1);
    // Sleep keeps the velocity, so the first step after waking moves the body by 300 * 0.02 = 6.
    EXPECT_FLOAT_EQ(world["It"].position().x, 6);
    body.kinematic = true;
    world.seconds(1);
    EXPECT_FLOAT_EQ(world["It"].position().x, 6);
}

TEST(Aircraft, LandStandAndRollFastWithoutABounce) {
    for (const std::string& ground : {kMeshGround, kBoxGround}) {
        SCOPED_TRACE(ground);
        World world(ground);
        world.add(kJet);
        Object& jet = world["Jet"];
        // Comes in 4 above its standing height, tilted and moving backwards along z, so the wheels
        // touch down unevenly.
        jet.setPosition({0, 6, 2000});
        jet.turn(8, 0, 3);
        jet.get<RigidBody>().setVelocity({0, -15, -200});
        world.seconds(10);
        const Vec3 parked = jet.position();
        EXPECT_NEAR(parked.y, 2, 0.01);
        world.seconds(30);
        // Once parked it must not creep: less than 0.001 in 30 seconds.
        EXPECT_LT(glm::distance(jet.position(), parked), 1e-3);

        float worstHeight = 0, worstTilt = 0;
        for (int step = 0; step < 500; ++step) {
            jet.turn(0, 0.05f, 0);
            // Moves the jet by hand on top of its own velocity. 3 in each step of 0.02 s adds 150
            // per second, so the wheels have to stay level on the ground at high speed.
            jet.move(0, 0, -3);
            jet.get<RigidBody>().addAcceleration(-400.0f * jet.forward());
            world.steps(1);
            worstHeight = std::max(worstHeight, std::abs(jet.position().y - 2));
            worstTilt = std::max(worstTilt, angleBetween(jet.up(), kUp));
        }
        EXPECT_LT(jet.position().z, -2000);
        EXPECT_LT(worstHeight, 0.02);
        EXPECT_LT(worstTilt, 0.2);
        // The hull hangs 1.6 above the ground when the jet stands, so an entry here would mean it
        // dipped. Its own wheels are not reported to it either.
        EXPECT_THAT(world.get<Witness>("hull").inside, IsEmpty());
    }
}

TEST(Aircraft, NeverPassThroughTerrainUnnoticed) {
    // At 750 per second the jet falls about 15 in a step, far more than the hull's height of 1.6.
    // Start heights spread over 15 let the ground fall at different points within a step.
    for (float height = 100; height < 115; height += 1.3f) {
        World world;
        world.add(kJet);
        world["Jet"].setPosition({0, height, 0});
        world.get<RigidBody>("Jet").setVelocity({0, -750, 0});
        world.steps(12);
        EXPECT_THAT(world.get<Witness>("hull").inside, testing::Contains("Ground")) << height;
    }
}

TEST(Contacts, AreReportedToTheObjectOfTheCollider) {
    World world(kMeshGround +
                ", {name: Cloud, position: [0, 3, 0], components: {SphereCollider: {trigger: true}}}");
    world.add(kJet);
    world.steps(3);
    // Two triggers notice each other, once in each of the three steps. The entries are on hull and
    // wheel0, which own the colliders, and not on Jet, which owns the body.
    EXPECT_THAT(world.get<Witness>("hull").inside, ElementsAre("Cloud", "Cloud", "Cloud"));
    EXPECT_THAT(world.get<Witness>("wheel0").struck, ElementsAre("Ground"));
    world.get<Witness>("hull").setEnabled(false);
    world.steps(1);
    // A disabled component is not told of contacts, so the count stays at 3.
    EXPECT_EQ(world.get<Witness>("hull").inside.size(), 3u);
}

TEST(Contacts, WakeABodyThatIsStruckOrLosesItsSupport) {
    World world(kBoxGround + R"(,
        {name: Shelf, position: [20, 1, 0], components: {BoxCollider: {size: 2}}},
        {name: High, position: [20, 2.5, 0], components: {BoxCollider: {}, RigidBody: {}}},
        {name: Low, position: [0, 0.5, 0], components: {BoxCollider: {}, RigidBody: {}}},
        {name: Ball, position: [-4, 0.5, 0], components: {SphereCollider: {}, RigidBody: {mass: 50}}})");
    // Gives the bodies time to come to rest before their surroundings change.
    world.seconds(2);
    EXPECT_NEAR(world["High"].position().y, 2.5, 0.01);
    world.scene().destroy(world["Shelf"]);
    world.get<RigidBody>("Ball").setVelocity({10, 0, 0});
    world.seconds(1);
    // High was lying on the shelf at 2.5 and must fall to the ground, where half its size of 1
    // leaves it at 0.5.
    EXPECT_NEAR(world["High"].position().y, 0.5, 0.02);
    EXPECT_GT(world["Low"].position().x, 2);
}

// Adds a character 1.7 tall, whose middle is at 0.85 when its feet are on the ground.
struct Walk : World {
    explicit Walk(const std::string& obstacle) : World(kMeshGround + ", " + obstacle) {
        add(R"(objects: [{name: Pilot, position: [0, 0.85, 0],
                          components: {CharacterController: {radius: 0.3, height: 1.7}, Witness: {}}}])");
    }

    Vec3 walk(Vec3 velocity, int stepCount) {
        for (int step = 0; step < stepCount; ++step) {
            // The velocity is given anew before each step, so walking goes on only while it is
            // asked for.
            get<CharacterController>("Pilot").move(velocity);
            steps(1);
        }
        return (*this)["Pilot"].position();
    }
};

// 100 steps last 2 s, so the velocity {1.5, 9, 3} leads to x = 3 and z = 6 on free ground, and its
// upward part must not lift the character. The kerb's top is at 0.25, giving 0.85 + 0.25 = 1.1.
// The 45 degree slope begins at z = 2 and is 4 high at z = 6, giving 4.85. A wall at z = 2 stops
// the character its radius of 0.3 short, at 1.7, while x still reaches 3.
TEST(Character, WalksOverKerbsAndSlopesAndSlidesAlongWalls) {
    const struct {
        const char* obstacle;
        Vec3 end;
    } cases[] = {
        {"position: [0, 0, 52], components: {BoxCollider: {size: [100, 0.5, 100]}}", {3, 1.1f, 6}},
        {"position: [0, 0, 2], rotation: [-45, 0, 0], scale: 99, components: {MeshCollider: {mesh: plane}}",
         {3, 4.85f, 6}},
        {"position: [0, 0, 52], components: {BoxCollider: {size: [100, 2, 100]}}", {3, 0.85f, 1.7f}},
        {"position: [0, 0, 2], scale: 99, components: {MeshCollider: {mesh: quad}}", {3, 0.85f, 1.7f}},
        {"position: [0, 0, 52], components: {BoxCollider: {size: 100, trigger: true}}", {3, 0.85f, 6}}};
    for (const auto& [obstacle, end] : cases) {
        SCOPED_TRACE(obstacle);
        Walk world(std::string("{name: Wall, ") + obstacle + "}");
        EXPECT_LT(glm::distance(world.walk({1.5f, 9, 3}, 100), end), 0.01);
        // Sliding along a wall counts as one contact. Where the character gets through to z = 6,
        // neither ground, kerb, slope nor trigger counts as struck.
        EXPECT_EQ(world.get<Witness>("Pilot").struck.size(), end.z < 6 ? 1u : 0u);
    }
}

TEST(Character, ComesDownFromATeleportThoughSwitchedOffAndOn) {
    Walk world("{name: Nothing}");
    CharacterController& controller = world.get<CharacterController>("Pilot");
    world["Pilot"].setPosition({50, 100, 0});
    for (int step = 0; step < 100; ++step) {
        // Odd steps switch it on, so it is on after the last one, step 99.
        controller.setEnabled(step % 2);
        world.walk(Vec3(0), 1);
    }
    const float before = world["Pilot"].position().y;
    // 50 steps are one second, so the drop equals the fall speed. It can match maxFallSpeed only
    // if the limit was already reached despite the switching.
    EXPECT_NEAR(before - world.walk(Vec3(0), 50).y, controller.maxFallSpeed, 1e-3);
    EXPECT_LT(glm::distance(world.walk(Vec3(0), 600), Vec3(50, 0.85f, 0)), 1e-3);
    EXPECT_TRUE(controller.grounded());
}

}  // namespace
