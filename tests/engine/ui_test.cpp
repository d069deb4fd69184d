/*
 * Drives the user interface with raw fingers, wheel turns and keys, and checks what reaches the
 * controls. A test queues input, and the next frame or step hands it to the controls, whose
 * bindings call the Witness on the canvas; its list then shows what arrived and in which order.
 * Frames here last a millisecond, so a whole tap can pass before a physics step runs, and tests
 * that need steps ask for them. Pixels count from the top left, anchors from the bottom left.
 */
#include "engine/ui/ui.h"

#include <gmock/gmock.h>

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/window/key_fingers.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what bindings tell it, and the physics steps that find it held.
class Witness final : public Component {
public:
    std::vector<std::string> calls;
    int stepsHeld = 0;

    void describe(Fields& fields) override {
        fields.operation("press", this, &Witness::press);
        fields.operation("release", this, &Witness::release);
        fields.operation("click", this, &Witness::click);
    }
    // Adds 1 for a step that runs while the newest call is a press. The empty check comes first
    // because back() needs an element.
    void physicsStep() override { stepsHeld += !calls.empty() && calls.back() == "press"; }

private:
    void press() { calls.push_back("press"); }
    void release() { calls.push_back("release"); }
    void click() { calls.push_back("click"); }
};

// Row's click is bound to press, while Lever's change is bound to click, so a row that was hit can
// be told from a lever that moved.
constexpr char kScreen[] = R"(
objects:
  - name: Canvas
    components: {Canvas: {}, Witness: {}}
    children:
      - name: Group
        children:
          - name: Trigger
            position: [-20, 10, 0]
            components:
              Widget: {anchor: [1, 0], size: [100, 50]}
              Button: {press: Canvas.press, release: Canvas.release}
              Hotkeys: {press: G}
      - name: Plain
        components: {Widget: {size: 100}, Button: {click: Canvas.click}}
        children: [{name: Icon, components: {Image: {}}}]
      - name: Lever
        components:
          Widget: {anchor: [0, 0], size: [50, 200]}
          Slider: {min: 0, max: 2000, vertical: true, changed: Canvas.click}
          Hotkeys: {up: R, down: F, rate: 0.5}
      - name: Name
        components: {Widget: {anchor: [0, 1], size: [200, 50]}, InputField: {masked: true, maxLength: 3}}
      - name: Nation
        components: {Widget: {anchor: [0.5, 1], size: [300, 50]}, Dropdown: {changed: Canvas.click}}
      - name: List
        components:
          Widget: {anchor: [1, 1], size: [200, 200], clips: true}
          ScrollArea: {slider: Lever, unitsPerValue: 0.5}
        children:
          - name: Row
            components: {Widget: {anchor: [0.5, 1], size: [200, 300]}, Button: {click: Canvas.press}}
      - name: Cover
        active: false
        components: {Image: {}}
)";

class UiTest : public testing::Test {
protected:
    // Needs a widget that is showing, since rectOf gives nothing for a hidden one: take the centre
    // before hiding it.
    Vec2 centre(std::string_view name) { return ui.rectOf(world[name])->centre(); }
    void frame() { world.engine().runFrame(0.001); }
    // All three events are queued before the single frame, so the controls get a complete gesture
    // at once.
    void drag(Vec2 from, Vec2 to) {
        input.fingerDown(0, from);
        input.fingerMove(0, to);
        input.fingerUp(0);
        frame();
    }
    void tap(Vec2 pixel) { drag(pixel, pixel); }

    // Must stay the first member, because the references below point into it.
    TestWorld world{kScreen, [](Registry& registry) { registry.add<Witness>("Witness"); }};
    Ui& ui = world.engine().ui();
    Input& input = world.engine().input();
    Witness& witness = world.get<Witness>("Canvas");
    Slider& lever = world.get<Slider>("Lever");
};

TEST_F(UiTest, WidgetsKeepTheirCornerAndShapeOnEveryScreen) {
    // The scale is the smaller of width / 1280 and height / 720. For 1024 x 768 that is 0.8, so
    // the 100 x 50 button becomes 80 x 40, and its offset of 20 and 10 from the corner becomes 16
    // and 8: 1024 - 16 - 80 = 928 and 768 - 8 - 40 = 720.
    const struct {
        Vec2 screen, low, size;
    } cases[]{{{1280, 720}, {1160, 660}, {100, 50}},
              {{1024, 768}, {928, 720}, {80, 40}},
              {{2400, 1080}, {2220, 990}, {150, 75}}};
    for (const auto& [screen, low, size] : cases) {
        ui.setScreenSize(screen);
        const Rect rect = *ui.rectOf(world["Trigger"]);
        EXPECT_LT(glm::distance(rect.low(), low) + glm::distance(rect.size(), size), 0.01f) << screen.x;
    }
}

TEST_F(UiTest, WhatIsHiddenCoveredClippedOrDisabledTakesNoTap) {
    const Vec2 trigger = centre("Trigger");
    world["Group"].setLocalScale(0, 1, 1);
    EXPECT_FALSE(ui.rectOf(world["Trigger"]));
    tap(trigger);
    // Inside Row, which is 300 high, but below the 200 that List lets through.
    tap({1200, 250});

    world.get<Button>("Plain").interactable = false;
    tap(centre("Plain"));
    // Enabled again before the cover appears, so that the cover alone can stop the next tap.
    world.get<Button>("Plain").interactable = true;
    world["Canvas"].anyChild("Cover")->setActive(true);
    tap(centre("Plain"));
    EXPECT_THAT(witness.calls, IsEmpty());
}

TEST_F(UiTest, AClickNeedsTheFingerToLiftOverTheButton) {
    drag(centre("Plain"), {900, 400});
    drag({900, 400}, centre("Plain"));
    input.fingerDown(0, centre("Plain"));
    // The finger is still over the button here, yet letting go of everything must not count as a
    // click.
    input.releaseAll();
    frame();
    EXPECT_THAT(witness.calls, IsEmpty());
    tap(centre("Plain"));
    EXPECT_THAT(witness.calls, ElementsAre("click"));
}

// A release waits until a step has seen its press. Both taps are over before the first step, so
// the four steps play them out one after the other, and each press is found held by exactly one
// step.
TEST_F(UiTest, EveryShortTapIsSeenByAStep) {
    tap(centre("Trigger"));
    tap(centre("Trigger"));
    input.keyDown(Key::Space);
    input.keyUp(Key::Space);
    world.steps(1);
    EXPECT_TRUE(input.spaceHeld());
    world.steps(3);
    EXPECT_FALSE(input.spaceHeld());
    EXPECT_THAT(witness.calls, ElementsAre("press", "release", "press", "release"));
    EXPECT_EQ(witness.stepsHeld, 2);
}

// With a time scale of 0 no step comes, so a release that waited for one would leave the button
// held.
TEST_F(UiTest, AReleaseDoesNotWaitWhileTimeStandsStill) {
    world.engine().clock().timeScale = 0;
    tap(centre("Trigger"));
    EXPECT_THAT(witness.calls, ElementsAre("press", "release"));
}

TEST_F(UiTest, EachFingerStaysWithItsControlEvenWhenThatIsHiddenOrDeleted) {
    input.fingerDown(1, centre("Trigger"));
    input.fingerDown(2, *lever.pixelOf(500));
    // Finger 1 crosses the lever while it holds Trigger, and must not move it. Finger 2 then ends
    // 600 pixels to the side of the lever and still sets it to 1500.
    input.fingerMove(1, *lever.pixelOf(100));
    input.fingerMove(2, *lever.pixelOf(1500) + Vec2(600, 0));
    world.steps(2);
    EXPECT_FLOAT_EQ(lever.value(), 1500);

    world["Group"].setLocalScale(0);
    // The reference lever must not be used after this. Finger 2 still holds the deleted control,
    // so its next move and its release must find nothing to call.
    world.scene().destroy(world["Lever"]);
    input.fingerMove(2, {0, 0});
    input.releaseAll();
    world.steps(1);
    EXPECT_EQ(witness.calls.back(), "release");
    EXPECT_EQ(world.scene().handlerErrors(), 0);
}

TEST_F(UiTest, ASliderSetFromCodeClampsAndReportsOnlyChanges) {
    // 5000 is cut to the maximum of 2000 and reported once; setting 2000 again changes nothing and
    // stays silent.
    lever.setValue(5000);
    lever.setValue(2000);
    EXPECT_EQ(lever.value(), 2000);
    EXPECT_THAT(witness.calls, ElementsAre("click"));
}

TEST_F(UiTest, DraggingAListScrollsItInsteadOfClickingItsRow) {
    // The list follows the finger up by 100 pixels, and at 0.5 units per value that is 100 / 0.5 =
    // 200 on the lever.
    drag({1200, 150}, {1200, 50});
    EXPECT_FLOAT_EQ(lever.value(), 200);
    input.wheel({1200, 50}, -1);
    frame();
    EXPECT_GT(lever.value(), 200);
    EXPECT_THAT(witness.calls, testing::Not(testing::Contains("press")));
}

TEST_F(UiTest, AFieldTakesWholeCharactersWhileItHasTheFocus) {
    auto& field = world.get<InputField>("Name");
    input.type("x");
    tap(centre("Name"));
    // A tap on a button leaves the focus with the field, while the later tap on an empty place
    // takes it away, so "y" is lost as "x" was.
    tap(centre("Plain"));
    input.type("aş\nİğ");
    input.keyDown(Key::Backspace);
    tap({900, 400});
    input.type("y");
    frame();
    // Length is counted in characters, not bytes: three fit, and Backspace removes the last one
    // whole. The text left is three bytes long but shows two marks.
    EXPECT_EQ(field.text, "aş");
    EXPECT_EQ(field.shownText(), "●●");
}

TEST_F(UiTest, ALongDropdownIsReachedByDragWheelAndTyping) {
    auto& nations = world.get<Dropdown>("Nation");
    for (int i = 0; i < 248; ++i) nations.options.push_back("AA_Nation " + std::to_string(i));
    nations.options.push_back("ZW_Zimbabwe");

    tap(centre("Nation"));
    // Each swipe travels 280 pixels and starts on the list, so 42 of them cover 11760 without
    // choosing a row.
    for (int swipe = 0; swipe < 42; ++swipe) drag({640, 340}, {640, 60});
    EXPECT_EQ(nations.value(), 0);
    tap(nations.rowRect(248).value().centre());
    EXPECT_EQ(nations.value(), 248);

    tap(centre("Nation"));
    input.wheel({0, 0}, 100);
    frame();
    tap(nations.rowRect(1).value().centre());
    EXPECT_EQ(nations.value(), 1);

    tap(centre("Nation"));
    // Typing finds an option by a part after its code and regardless of case; Return then chooses
    // it.
    input.type("zim");
    input.keyDown(Key::Return);
    frame();
    EXPECT_EQ(nations.value(), 248);

    witness.calls.clear();
    tap(centre("Nation"));
    // The tap that closes an open list is used up by that, so Trigger beneath it hears nothing.
    tap(centre("Trigger"));
    EXPECT_FALSE(nations.open());
    EXPECT_THAT(witness.calls, IsEmpty());
}

TEST_F(UiTest, KeysAreFingersOnTheirControls) {
    KeyFingers keys(world.engine());
    const auto run = [&](int steps) {
        for (int step = 0; step < steps; ++step) {
            keys.update(kStep);
            world.steps(1);
        }
    };
    // Down and up both come before the first update, and the short stroke must still give a full
    // press and release.
    keys.keyDown("G");
    keys.keyUp("G");
    run(3);
    EXPECT_THAT(witness.calls, ElementsAre("press", "release"));

    lever.setValue(400);
    keys.keyDown("R");
    // At a rate of 0.5, 50 steps move the lever by half its range of 2000, from 400 to 1400.
    run(50);
    keys.keyUp("R");
    run(10);
    EXPECT_NEAR(lever.value(), 1400, 1);

    // A key presses where its control lies, so a cover blocks it just as it blocks a finger.
    world["Canvas"].anyChild("Cover")->setActive(true);
    keys.keyDown("F");
    run(10);
    EXPECT_NEAR(lever.value(), 1400, 1);
}

}  // namespace
}  // namespace engine
