/*
 * Sends finger events to a SimpleJoystick in a small canvas and compares its jox and joy with
 * worked-out values. StickRig builds the scene anew for each set of flags, and its output() steps
 * the world before it reads. Fingers move in screen pixels with y down, while readings are in
 * canvas units with y up, so a drag is halved and its y changes sign.
 */
#include "game/pilot/touch_stick.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "tests/support/test_world.h"

namespace game {
namespace {

/// A stick of range 100 in the middle of a screen with two pixels to the unit.
class StickRig {
public:
    explicit StickRig(std::string_view flags)
        : world(fmt::format(R"(
objects:
  - name: Canvas
    components: {{Canvas: {{referenceSize: [640, 360]}}}}
    children:
      - {{name: Area, components: {{StickArea: {{stick: Stick}}}}}}
      - name: Stick
        components:
          Widget: {{size: 100}}
          Image: {{}}
          SimpleJoystick: {{MovementRange: 100, Base: ., Stick: ./Knob, {}}}
        children: [{{name: Knob, components: {{Widget: {{size: 40}}, Image: {{}}}}}}]
)",
                            flags)) {}

    Vec2 output() {
        world.steps(2);
        const auto& stick = world.get<SimpleJoystick>("Stick");
        return {stick.jox, stick.joy};
    }

    TestWorld world;
    Input& input = world.engine().input();
};

// The screen's middle is (640, 360), so this presses 20 pixels, or 10 units, to the right of the
// stick's centre.
constexpr Vec2 kOffCentre{660, 360};

// Dragging by (60, -80) moves the knob 30 right and 40 up, and press minus knob gives (-30, -40).
// The drag (-600, 800) is 500 units long and is cut to 100, hence (60, 80), unless MoveBase lifts
// the limit. Without SnapsToFinger the 10 units from centre to press count too, so 30 reads as
// -40.
TEST(TouchStick, ReadsThePressPointMinusTheKnobWithinItsLimit) {
    const struct {
        const char* flags;
        Vec2 drag, reads;
    } cases[]{{"MoveBase: false", {60, -80}, {-30, -40}},    {"MoveBase: false", {-600, 800}, {60, 80}},
              {"MoveBase: true", {-600, 800}, {300, 400}},   {"SnapsToFinger: false", {60, 0}, {-40, 0}},
              {"SnapsToFinger: false", {600, 0}, {-100, 0}}, {"HideOnRelease: true", {60, 0}, {-30, 0}}};
    for (const auto& [flags, drag, reads] : cases) {
        SCOPED_TRACE(flags);
        StickRig rig(flags);
        rig.input.fingerDown(1, kOffCentre);
        EXPECT_EQ(rig.output(), Vec2(0));
        rig.input.fingerMove(1, kOffCentre + drag);
        EXPECT_LT(glm::distance(rig.output(), reads), 0.01f);
        rig.input.fingerUp(1);
        EXPECT_EQ(rig.output(), Vec2(0));
    }
}

TEST(TouchStick, AFingerOnTheStickOverridesOneOnItsArea) {
    StickRig rig("MoveBase: false");
    rig.input.fingerDown(1, {100, 100});
    rig.input.fingerMove(1, {140, 100});
    EXPECT_EQ(rig.output(), Vec2(-20, 0));

    // The second finger lands on the stick itself and takes over. Its 60 pixels down read as 30,
    // and neither moving nor lifting the first finger may disturb that.
    rig.input.fingerDown(2, kOffCentre);
    rig.input.fingerMove(2, kOffCentre + Vec2(0, 60));
    rig.input.fingerMove(1, {300, 300});
    rig.input.fingerUp(1);
    EXPECT_EQ(rig.output(), Vec2(0, 30));
}

}  // namespace
}  // namespace game
