/*
 * Checks the rules of the scene: rotations, lookup by path, order of handlers, deletion,
 * templates, reparenting and the pace of steps. Probe components write each handler call to a
 * journal kept by one object, so a test can compare the exact order of calls. A test hangs its own
 * action on a probe's step, runs steps, and then takes the journal, which also empties it. The
 * journal's own probe is disabled and adds no entries.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/scene/fields.h"
#include "engine/scene/registry.h"
#include "tests/support/test_world.h"

namespace {

using namespace engine;
using testing::ElementsAre;

/// Notes its handler calls in the journal of the object "Journal", and does what the test says in its step.
class Probe : public Component {
public:
    // Given in content by name, and resolved to an object when it is loaded.
    Ref<Object> other;
    std::function<void()> onStep;
    std::vector<std::string> journal;

    void describe(Fields& fields) override { fields.add("other", other); }
    void start() override { note("start"); }
    void physicsStep() override {
        note("step");
        if (onStep) onStep();
    }
    // Finds the journal through the scene for each entry, and writes nothing if there is none.
    void note(const std::string& event) {
        if (const Ref<Object> keeper = find("Journal"))
            keeper->get<Probe>().journal.push_back(object().name() + " " + event);
    }
};

// A separate type with the same behaviour, registered after Probe, to show that handlers are
// ordered by type.
class LaterProbe final : public Probe {};

class SceneTest : public testing::Test {
protected:
    std::vector<std::string> takeJournal() { return std::exchange(world.get<Probe>("Journal").journal, {}); }

    TestWorld world{"objects: [{name: Journal, components: {Probe: {enabled: false}}}]",
                    [](Registry& registry) {
                        registry.add<Probe>("Probe");
                        registry.add<LaterProbe>("LaterProbe");
                    }};
    Scene& scene = world.scene();
};

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_LT(glm::distance(actual, expected), tolerance) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(Space, TurnsAreLeftHandedAndAppliedZThenXThenY) {
    expectNear(euler(90, 0, 0) * kUp, kForward);
    expectNear(euler(0, 90, 0) * kForward, kRight);
    expectNear(euler(0, 0, 90) * kRight, kUp);
    // Z takes right to up, X takes up to forward, and Y takes forward back to right. Another order
    // would end elsewhere.
    expectNear(euler(90, 90, 90) * kRight, kRight);
    // Angles come back in the range from 0 to 360, so -20 returns as 340.
    expectNear(toEuler(euler(-20, 200, 35)), {340, 200, 35}, 0.01f);
    expectNear(lookRotation(-kUp) * kForward, -kUp);
}

TEST_F(SceneTest, LookUpSeesActiveSceneObjectsAndFollowsChanges) {
    world.add(R"(
templates: [{name: b}]
objects:
  - {name: top, children: [{name: a, tag: first, children: [{name: b, children: [{name: c}]}]}]}
  - {name: a, tag: second, children: [{name: d}]}
)");
    // A plain name is found at any depth, whereas a leading slash accepts only objects at the top.
    EXPECT_EQ(world["a"].tag(), "first");
    EXPECT_EQ(world["/a"].tag(), "second");
    // The first object called a has no child d, so the search has to go on to the second.
    EXPECT_TRUE(scene.find("a/b/c") && scene.find("a/d"));
    // Each step of a path has to be a direct child: b is below top, but a lies between them.
    EXPECT_FALSE(scene.find("/a/b") || scene.find("top/b") || scene.find(""));

    Object& b = world["b"];
    b.setParent(world["/a"]);
    b.setName("e");
    EXPECT_TRUE(scene.find("/a/e/c"));
    EXPECT_FALSE(scene.find("b")) << "the template is not in the scene";

    world["/a"].setActive(false);
    // Switching off a parent hides what is below it too, here c under the renamed e.
    EXPECT_FALSE(scene.find("c"));
    EXPECT_TRUE(scene.findTagged("second").empty());
}

TEST_F(SceneTest, HandlersRunByTypeThenAgeAndStartWaitsForTheMaker) {
    world.add(R"(
templates: [{name: Made, components: {LaterProbe: {}}}]
objects: [{name: A, components: {LaterProbe: {}}}, {name: B, components: {Probe: {}}}, {name: C, components: {Probe: {}}}]
)");
    // A is the oldest object but starts last, because all Probes come before any LaterProbe.
    // Within one type the older goes first.
    EXPECT_THAT(takeJournal(), ElementsAre("B start", "C start", "A start"));

    Probe& maker = world.get<Probe>("B");
    maker.onStep = [&] {
        world.spawn("Made");
        maker.note("returns");
    };
    world.steps(1);
    // The new object starts only after B's handler has returned, but before C's turn. Being a
    // LaterProbe, it still gets its own step in the same round, after the older A.
    EXPECT_THAT(takeJournal(), ElementsAre("B step", "B returns", "Made(Clone) start", "C step", "A step",
                                           "Made(Clone) step"));
}

TEST_F(SceneTest, UsingSomethingDeletedEndsOnlyThatCall) {
    world.add(
        "objects: [{name: A, components: {Probe: {other: B}}}, {name: B, components: {Probe: {}}}, {name: C, "
        "components: {Probe: {}}}]");
    takeJournal();
    const int objects = scene.objectCount();
    Probe& probe = world.get<Probe>("A");
    probe.onStep = [&] {
        scene.destroy(probe.other);
        // Destroying something twice does nothing the second time.
        scene.destroy(probe.other);
        scene.destroy(probe.object());
        // A component that destroyed its own object can finish its handler.
        probe.note("goes on");
        // Using the deleted object throws, which ends this handler and is counted as an error. C
        // still gets its step.
        probe.other->setName("none");
        probe.note("is past the error");
    };
    world.steps(1);
    // B has no entry, because it was destroyed before its turn came.
    EXPECT_THAT(takeJournal(), ElementsAre("A step", "A goes on", "C step"));
    EXPECT_EQ(scene.handlerErrors(), 1);
    EXPECT_EQ(scene.objectCount(), objects - 2);
}

TEST_F(SceneTest, ReferencesInsideATemplateLeadIntoItsCopy) {
    world.add(R"(
templates:
  - {name: Shell}
  - name: Gun
    components: {Probe: {other: barrel}}
    children: [{name: barrel, components: {Probe: {other: "template:Shell"}}}]
objects: []
)");
    Object& copy = world.spawn("Gun");
    // A reference to an object within the template leads to the matching one in the copy. One to
    // another template still leads to that template, which is not in the scene.
    EXPECT_EQ(copy.get<Probe>().other, copy.child("barrel"));
    EXPECT_FALSE(copy.child("barrel")->get<Probe>().other->inScene());
}

TEST_F(SceneTest, ReparentingKeepsThePoseEvenFarOutOrAtZeroScale) {
    world.add(R"(
objects:
  - {name: Far, position: [-57000, 0, 0], rotation: [0, 90, 0], scale: 0.2}
  - {name: Flat, rotation: [10, 20, 30], scale: [0, 1, 1]}
  - {name: Thing, position: [0.001, 2, 3], rotation: [0, 0, 45], scale: 2}
)");
    Object& thing = world["Thing"];
    // Near 57000 neighbouring floats are about 0.004 apart, more than the tolerance of 0.0001. The
    // small x of 0.001 would be lost if the pose were worked out in plain floats.
    thing.setParent(world["Far"]);
    expectNear(thing.position(), {0.001f, 2, 3});
    expectNear(thing.worldScale(), Vec3(2));

    // The parent's scale is 0 along x, so its inverse does not exist. Dividing by it would leave
    // infinite or undefined numbers after the thing is taken out again.
    thing.setParent(world["Flat"]);
    thing.setParent(nullptr);
    EXPECT_TRUE(std::isfinite(glm::length(thing.position() + thing.localScale())));
    expectNear(thing.up(), euler(0, 0, 45) * kUp);
}

// Once the jet is beyond 10, its next step moves the world back by the jet's position and puts the
// jet at the origin. In that step the jet goes from 12 to 6 and the tree from 0 to -12, so their
// distance grows from 12 to 18, by 6 as in other steps.
TEST_F(SceneTest, AShiftOfTheWorldCannotBeSeenBetweenSteps) {
    world.add("objects: [{name: Root, children: [{name: Tree}]}, {name: Jet, components: {Probe: {}}}]");
    Object& jet = world["Jet"];
    jet.get<Probe>().onStep = [&] {
        if (jet.position().z > 10) {
            world["Root"].moveInWorld(-jet.position());
            jet.setPosition(Vec3(0));
        }
        jet.move(0, 0, 6);
    };
    world.steps(2);
    double last = 0;
    for (int frame = 0; frame < 60; ++frame) {
        world.engine().runFrame(1.0 / 60);
        scene.beginDrawing();
        const double flown = jet.drawnPose().position.z - world["Tree"].drawnPose().position.z;
        // 6 in each step of 0.02 s is 300 per second, or 5 in a frame of 1/60 s. A jump would show
        // if jet and tree were drawn from different sides of a shift. The first frame has nothing
        // to compare with.
        EXPECT_TRUE(frame == 0 || std::abs(flown - last - 5) < 1e-3)
            << "frame " << frame << " moved " << flown - last;
        last = flown;
    }
}

TEST_F(SceneTest, StepsFollowTheTimeScaleAndAStallIsNotCaughtUp) {
    Clock& clock = world.engine().clock();
    const auto stepsIn = [&](int frames, double seconds) {
        const std::uint64_t before = clock.stepCount();
        for (int i = 0; i < frames; ++i) world.engine().runFrame(seconds);
        return clock.stepCount() - before;
    };
    // One second in frames shorter than a step still gives 1 / 0.02 = 50 steps, so the remainder
    // has to be carried from frame to frame.
    EXPECT_EQ(stepsIn(160, 1.0 / 160), 50u);
    clock.timeScale = 0.8f;
    // One second at a time scale of 0.8 gives 0.8 / 0.02 = 40 steps.
    EXPECT_EQ(stepsIn(30, 1.0 / 30), 40u);
    // Catching up on the whole minute would take 60 * 0.8 / 0.02 = 2400 steps.
    EXPECT_LE(stepsIn(1, 60), 13u);
    clock.timeScale = 0;
    EXPECT_EQ(stepsIn(60, 1.0 / 60), 0u);
}

}  // namespace
