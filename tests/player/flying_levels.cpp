/*
 * Flies jet levels as plain sequences of JetPilot steps. Each level waits for the go and then sets
 * courses that keep steering while later steps work switches or wait for the mission. A course
 * holds until the next one replaces it.
 */
#include "tests/player/flying_levels.h"

#include "game/aircraft/jet/labels.h"
#include "game/missions/mission_controller.h"
#include "tests/player/jet_pilot.h"

using namespace game;

void flyTakeOff(Player& player) {
    JetPilot pilot(player);
    pilot.waitForGo();
    pilot.startUp();
    pilot.takeOff();
}

void flyLow(Player& player) {
    // World units, of which the altimeter reads five times as many.
    constexpr float kAboveTheLimit = 45, kBelowTheLimit = 18;
    JetPilot pilot(player);
    pilot.waitForGo();
    pilot.startUp();
    pilot.takeOff(kAboveTheLimit);
    player.choose("GearSwitch", commands::kGearUp).lookAhead();
    pilot.flyUntil("the order to go low", 30, [&] { return player.missions().ilerleme == 1; });
    pilot.throttle(250);
    // 18 units read 90 on the altimeter; the climb-out was held at 45, which reads 225.
    pilot.hold(0, kBelowTheLimit);
    pilot.flyUntil("a minute of low flying", 120, [&] { return player.missions().oyunbitti; });
}

void flyLanding(Player& player) {
    JetPilot pilot(player);
    pilot.waitForGo();
    pilot.throttle(0);
    // The height is worked out once, 20 units below the present one, and held while he lowers the
    // gear.
    pilot.hold(0, pilot.place().y - 20);
    player.choose("GearSwitch", commands::kGearDown).lookAhead();
    pilot.land();
    pilot.stop();
    pilot.stopEngine();
}

void flyCheckpoints(Player& player) {
    JetPilot pilot(player);
    pilot.waitForGo();
    for (int number = 1; number <= kCanyonCheckpoints; ++number) {
        const Object& marker = player["checkpoint (" + std::to_string(number) + ")"];
        pilot.flyToward([&] { return pilot.placeOf(marker); });
        // The mission's number counts down: it must fall by one for each marker, and reach 0 at
        // the last.
        pilot.flyUntil(marker.name(), 60,
                       [&] { return player.missions().checkpoint <= kCanyonCheckpoints - number; });
    }
}
