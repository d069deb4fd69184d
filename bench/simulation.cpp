// The rules and the physics, without drawing.

#include <fmt/core.h>

#include "bench/bench.h"
#include "game/aircraft/jet/jet.h"
#include "game/missions/mission_controller.h"
#include "game/missions/staging.h"
#include "tests/player/jet_pilot.h"

namespace {

using namespace game;

/// Simulated seconds for each real one, in the dogfight with both jets in the air.
double dogfightSpeed() {
    constexpr double kSeconds = 10;
    Player player;
    player.signUp("Ada");
    std::vector<double> speeds;
    for (int run = 0; run < 9; ++run) {
        JetPilot pilot(player.startLevel(7));
        pilot.waitForGo();
        // The timing starts only after the wait for the go, with the jet holding its present
        // heading and height.
        pilot.hold(pilot.heading(), pilot.place().y);
        // Ten simulated seconds that take 0.04 real ones give a speed of 250.
        speeds.push_back(kSeconds / secondsFor([&] { player.wait(kSeconds); }));
        pilot.letGo();
    }
    // The median of nine runs, so a few disturbed ones do not move the result.
    return percentile(speeds, 0.5);
}

/// AI jets in line astern, on their way to the first route point.
void addAiJets(Player& player, int count) {
    player.signUp("Ada").startFreeFlight("Freeruntree");
    for (int number = 0; number < count; ++number) {
        Object& object = buildJet(player.missions(), JetType::F16);
        object.setName(fmt::format("F16-{}", 20 + number));
        // Jet 0 starts at z = 0 and jet 3 at z = -900, all at the same height.
        object.setLocalPosition({0, 600, -300 * number});
        object.setRotation(euler(0, 180, 0));
        F16& jet = object.get<F16>();
        jet.Autopilot = jet.Passtart = true;
        jet.AirBorned = 1;
        jet.navsıra = route::kFirstPoint;
        jet.havsıra = airfield::kNone;
    }
    // These seconds pass before the caller starts its timing.
    player.wait(6);
}

}  // namespace

void measureSimulation(Results& results) {
    results.add("sim_speed", dogfightSpeed(), "level 7 against real time, without drawing; at least 200");

    // Both run at 50 frames a second, so 100 frames are two simulated seconds for either.
    Player few({.fps = 50}), many({.fps = 50});
    addAiJets(few, 4);
    addAiJets(many, 16);
    // With four times the jets, a cost in proportion to their number gives about 4, and one that
    // grows with its square about 16.
    const double ratio = costRatio([&] { many.driver().frames(100); }, [&] { few.driver().frames(100); });
    // With a jet missing, the crowded step would be cheaper and the ratio too low.
    if (many.driver().engine().scene().findTagged("Ucak").size() != 16)
        throw std::runtime_error("an AI jet was lost");
    results.add("jets_ratio", ratio, "a step with 16 AI jets against one with 4; at most 5");
}
