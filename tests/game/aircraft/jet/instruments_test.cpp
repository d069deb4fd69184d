// The jets' models and the avionics rig, seen from the seat: what a moved or turned object would break in
// silence.
#include <gmock/gmock.h>

#include "game/pilot/gaze.h"
#include "tests/player/jet_pilot.h"

using namespace game;

namespace {

/// The parameter is a level that starts high in the air, in the F-16 or in the Su-27.
class JetCockpit : public testing::TestWithParam<int> {
protected:
    JetCockpit() : pilot(player.signUp("Ada").startLevel(GetParam())) {
        pilot.waitForGo();
        pilot.hold(pilot.heading(), pilot.place().y);
    }

    const Object& part(const std::string& path) { return *pilot.jet().object().child(path); }

    /// Where the pilot sees a point of the world on a screen that shows an overhead camera's picture: x to
    /// his right and y up, in world units from the middle.
    Vec2 onScreen(Vec3 point, const Object& camera, const Object& screen) {
        const Vec3 offset = point - camera.position();
        const Vec3 shown =
            screen.right() * glm::dot(offset, camera.right()) + screen.up() * glm::dot(offset, camera.up());
        const Object& seat = part("oyuncukonumu");
        return {glm::dot(shown, seat.right()), glm::dot(shown, seat.up())};
    }

    Player player;
    JetPilot pilot;
};

TEST_P(JetCockpit, TheGazeReachesEverySwitch) {
    const std::pair<const char*, const char*> firstOptions[] = {
        {"PowerSwitch", "Power Off"}, {"EngineSwitch", "Engine Off"}, {"GearSwitch", "Gear On"},
        {"FlapSwitch", "Flap Off"},   {"RadarSwitch", "Nav_ModeR"},   {"RangeSwitch", "1x Map"},
        {"CursorSwitch", "^"},        {"Navdugme", "Nav Point -"},    {"ExitSwitch", "Exit"}};
    for (const auto& [name, option] : firstOptions) {
        player.lookAtSwitch(name);
        EXPECT_EQ(player.gaze().s1, option) << name;
    }
    player.lookAhead();
    EXPECT_EQ(player.gaze().s1, "");
    EXPECT_EQ(player.handlerErrors(), 0);
}

TEST_P(JetCockpit, TheCursorMovesTheWayItsArrowsPoint) {
    const std::array<const char*, 3> modes[] = {
        {"Aim_ModeR", pilot.jet().isF16() ? "F16-BVRcam" : "Su27-BVRcam", "konsol/Rtv2"},
        {"Agm_ModeR", "Yerhedefcam", "konsol/Rtv3"}};
    const std::pair<const char*, Vec2> arrows[] = {
        {"^", {0, 200}}, {"<", {-200, 0}}, {"v", {0, -200}}, {">", {200, 0}}};
    for (const auto& [mode, camera, screen] : modes) {
        player.choose("RadarSwitch", mode);
        const auto cursor = [&] {
            return onScreen(player["TDCursor"].position(), player[camera], part(screen));
        };
        for (const auto& [arrow, step] : arrows) {
            const Vec2 before = cursor();
            player.choose("CursorSwitch", arrow);
            EXPECT_LT(glm::distance(cursor() - before, step), 5) << mode << ' ' << arrow;
        }
    }
}

TEST_P(JetCockpit, TheMapHasTheNoseAtItsTop) {
    const Vec3 aheadAndRight = (pilot.nose() * 2.0f - pilot.jet().object().right()) * 1000.0f;
    const Vec2 shown = onScreen(aheadAndRight, player["MapCamera"], part("konsol/Rtv1/picture"));
    EXPECT_LT(glm::distance(shown, Vec2(1000, 2000)), 100);
}

TEST_P(JetCockpit, TheLadderLiesOnTheTrueHorizonInAClimbingTurn) {
    pilot.letGo();
    player.stick({0.3f, 0.3f});
    player.wait(0.8).stick({});
    player.wait(2);

    // Which way is up, to the pilot and to the camera that draws the ladder.
    const Vec3 trueUp = glm::inverse(part("oyuncukonumu").rotation()) * engine::kUp;
    const Vec3 ladderUp = glm::inverse(player["HUD camera"].rotation()) * player["HudAci1"].up();
    ASSERT_GT(glm::min(glm::abs(trueUp.x), glm::abs(trueUp.z)), 0.1f);
    EXPECT_LT(engine::angleBetween(trueUp, ladderUp), 1);
}

TEST_P(JetCockpit, TheAltimeterDoesNotTakeTheJetForTheGroundInARoll) {
    pilot.letGo();
    player.stick({0.7f, 0});
    float lowest = pilot.jet().Altitude;
    for (const float up : {-1.0f, 1.0f}) {
        player.waitUntil("half a roll", 10, [&] {
            lowest = std::min(lowest, pilot.jet().Altitude);
            return pilot.jet().object().up().y * up > 0.9f;
        });
    }
    EXPECT_GT(lowest, 1000);
}

INSTANTIATE_TEST_SUITE_P(BothJets, JetCockpit, testing::Values(4, 14));

}  // namespace
