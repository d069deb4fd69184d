// The gaze, the choice panel and the switches.

#include "game/pilot/gaze.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/aircraft/jet/jet.h"
#include "game/pilot/switch.h"
#include "tests/support/test_world.h"

namespace {

using namespace game;

/// The head looks along +z. The parts of the jet lie out of sight until a test holds one up.
class Gaze : public testing::Test {
protected:
    Gaze() {
        // Only its autopilot flag is wanted.
        world["Jet"].add<F16>().setEnabled(false);
        // The store maps an option's English text to its translation. The second label of a
        // button, such as "canacts2 (1)", is expected to show it.
        world.engine().store().setString("Power On", "Strom an");
    }
    // Runs after each test, so an error inside a handler fails a test whose own expectations all
    // held.
    ~Gaze() override { EXPECT_EQ(world.scene().handlerErrors(), 0); }

    /// Puts the near side of a part `distance` in front of the head.
    void lookAt(const std::string& part, float distance = 1) {
        // The part held up before goes back out of sight, so that two parts never stand before the
        // head at once.
        if (held) held->setPosition({0, 50, 0});
        held = world[part];
        // The collider has a radius of 0.5, so the centre lies half a unit beyond the near side: a
        // distance of 2.9 puts it at z = 3.4.
        held->setPosition({0, 0, distance + 0.5f});
        world.steps(1);
    }
    const std::string& text(const char* widget) { return world.get<Text>(widget).text; }

    // The repeat makes canacts1button to canacts4button, each with a label and a second one for
    // the translation. The jet is tilted and turned, so a switch posed in world space instead of
    // relative to the jet would be found out. Both vehicles have a PowerSwitch, with different
    // options.
    TestWorld world{R"yaml(
macros:
  part: {position: [0, 50, 0], components: {SphereCollider: {radius: 0.5}}}
objects:
  - {name: FPSvucut}
  - {name: FPSkafa, components: {Camera: {}, OyuncuGozray: {}}}
  - {name: TPSCam, components: {Camera: {}}}
  - {name: Zoomslider, components: {Widget: {}, Slider: {min: 25, max: 85, value: 60}}}
  - {name: Mesagetxt, components: {Widget: {}, Text: {}}}
  - {name: canactname, components: {Widget: {}, Text: {}}}
  - repeat: {n: [1, 4]}
    name: canacts${n}button
    children:
      - {name: "canacts${n}", components: {Widget: {}, Text: {}}}
      - {name: "canacts${n} (1)", components: {Widget: {}, Text: {}}}
  - name: Jet
    tag: Ucak
    rotation: [10, 30, 0]
    children:
      - {name: PowerSwitch, use: part, components: {Switch: {s1: Power Off, s2: Power On}}}
      - {name: Navdugme, use: part, components: {Switch: {s1: A, s2: B, s3: C, s4: D}}}
      - {name: ExitSwitch, use: part, components: {Switch: {s1: Exit}}}
      - {name: Seat, use: part}
  - name: Other jet
    children:
      - {name: PowerSwitch, use: part, components: {Switch: {s1: Its own}}}
)yaml"};
    OyuncuGozray& gaze = world.get<OyuncuGozray>("FPSkafa");
    Ref<Object> held;
};

// The limit of reach lies between 2.9 and 3.1, measured to the near side. At -5 the part is behind
// the head. The seat is within reach but has no Switch: its vehicle is named, yet nothing is
// offered.
TEST_F(Gaze, OffersASwitchWithinReachAndDropsTheCommandOutsideIt) {
    const struct {
        const char* part;
        float distance;
        const char* address;
        bool offered;
    } cases[] = {{"Jet/PowerSwitch", 2.9f, "Jet", true},
                 {"Jet/PowerSwitch", 3.1f, "", false},
                 {"Jet/PowerSwitch", -5, "", false},
                 {"Jet/Seat", 1, "Jet", false}};
    for (const auto& [part, distance, address, offered] : cases) {
        SCOPED_TRACE(testing::Message() << part << " at " << distance);
        // Each case begins with "Exit" chosen and a message on show, so it can tell whether the
        // new look keeps them or clears them. Without this, an empty durum would prove nothing.
        lookAt("Jet/ExitSwitch");
        gaze.choice1();
        world.get<Text>("Mesagetxt").text = "Refused";

        lookAt(part, distance);
        EXPECT_EQ(gaze.choname, address);
        EXPECT_EQ(shown(world["canactname"]), offered);
        EXPECT_EQ(gaze.durum, offered ? "Exit" : "");
        EXPECT_EQ(text("Mesagetxt"), offered ? "Refused" : "");
        EXPECT_EQ(text("canacts2"), offered ? "Power On" : "");
        EXPECT_EQ(text("canacts2 (1)"), offered ? "Strom an" : "");
        EXPECT_EQ(shown(world["canacts2button"]), offered);
        // PowerSwitch has two options, so the third button stays hidden even when the switch is
        // offered.
        EXPECT_FALSE(shown(world["canacts3button"]));
    }
}

TEST_F(Gaze, SeatedHeGetsHisOwnVehiclesOptionsForAnothersSwitch) {
    // Being a child of the jet is what makes him seated in it.
    world["FPSvucut"].setParent(world["Jet"]);
    lookAt("Other jet/PowerSwitch");
    // The other jet's switch says "Its own", but the options come from the switch of the same name
    // in his own jet. Only choname follows the vehicle he looks at.
    EXPECT_EQ(gaze.s1, "Power Off");
    EXPECT_EQ(gaze.choname, "Other jet");
}

TEST_F(Gaze, TheAutopilotWithdrawsAllButAFewSwitches) {
    world.get<F16>("Jet").Autopilot = true;
    for (const auto& [part, offered] :
         {std::pair{"Jet/PowerSwitch", false}, {"Jet/Navdugme", false}, {"Jet/ExitSwitch", true}}) {
        lookAt(part);
        EXPECT_EQ(shown(world["canactname"]), offered) << part;
        EXPECT_EQ(text("canacts1").empty(), !offered) << part;
        // The gaze still reads the options of a withdrawn switch; what the autopilot takes away is
        // the panel and its labels.
        EXPECT_FALSE(gaze.s1.empty()) << part;
    }
}

TEST_F(Gaze, AChoiceTurnsTheSwitchAndLastsUntilTheFingerLifts) {
    const struct {
        void (OyuncuGozray::*choose)();
        const char* option;
        Quat pose;
    } cases[] = {{&OyuncuGozray::choice2, "B", euler(-90, 90, -90)},
                 {&OyuncuGozray::choice4, "D", euler(-270, 270, -270)},
                 {&OyuncuGozray::choice1, "A", euler(0, 0, 0)}};
    const auto isPosed = [&](Quat pose) {
        // A quaternion and its negative are the same rotation, hence the absolute value. Above
        // 0.9999 the two differ by less than about 1.7 degrees. The pose is relative to the jet,
        // so the jet's own rotation comes first.
        return std::abs(glm::dot(held->rotation(), world["Jet"].rotation() * pose)) > 0.9999f;
    };
    lookAt("Jet/Navdugme");
    for (const auto& [choose, option, pose] : cases) {
        std::invoke(choose, gaze);
        world.steps(1);
        EXPECT_EQ(gaze.durum, option);
        EXPECT_TRUE(isPosed(pose)) << option;
        // Lifting the finger ends the command but must not turn the switch back, which the pose
        // check below confirms.
        gaze.pointerup();
        EXPECT_FALSE(gaze.durum);

        // An option the switch does not have leaves it in its last pose.
        held->get<Switch>().show("No such option");
        EXPECT_TRUE(isPosed(pose)) << option;
    }
}

}  // namespace
