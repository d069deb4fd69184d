// A first flight by the README's words, with the keyboard.

#include "tests/player/newcomer.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/ui/slider.h"
#include "game/aircraft/jet/labels.h"
#include "game/missions/mission_controller.h"
#include "game/pilot/pilot.h"
#include "game/shared/names.h"

using namespace game;

namespace {

/// What a person's finger can time: a tenth of a second.
constexpr double kTick = 0.1;
/// The altimeter's figure that shows the jet clear of the runway.
constexpr int kClimbing = 10;
/// Degrees from the centre dot within which he takes a switch to be under it.
constexpr float kCloseEnough = 1;
/// As the README has it: "a few" taps of W, "about 300", "half way up".
constexpr int kTaps = 3;
constexpr int kTakeOffSpeed = 300;
constexpr double kTapSeconds = 0.3, kBetweenTaps = 0.4;

}  // namespace

// The waits share waitOrCrash(), so a crash is noticed at the next tick instead of after the full
// time limit. Each step leaves its keys released for the next one.
void Newcomer::flyFirstFlight() {
    jet_.waitForGo();
    choose("PowerSwitch", commands::kPowerOn);
    choose("EngineSwitch", commands::kEngineOn);
    // Choosing the engine switch leaves the view on that switch. Two rounds at most bring it back
    // to within 3 degrees of straight ahead, and none is spent if it is already there.
    for (int press = 0; press < 2 && glm::length(player_.seenFromGaze(player_.aheadPoint())) > 3; ++press)
        lookToward(player_.aheadPoint());

    const engine::Slider& throttle = player_.get<engine::Slider>(names::kThrottle);
    waitOrCrash("the throttle to light up", 90, [&] { return throttle.interactable; });
    // The key stays down across the whole wait, as the throttle moves only while time passes. On a
    // slider from 0 to 100 it is let go at the first tick that finds 50 or more.
    player_.driver().key("r", true);
    waitOrCrash("the throttle half way up", 10,
                [&] { return throttle.value() >= (throttle.min + throttle.max) / 2; });
    player_.driver().key("r", false);

    waitOrCrash("a speed of 300", 60, [&] { return readOut("kafaspeed") >= kTakeOffSpeed; });
    for (int tap = 0; tap < kTaps; ++tap) {
        holdKey("w", kTapSeconds);
        player_.wait(kBetweenTaps);
    }

    // "Climb": another tap whenever the altitude stops rising.
    int lastAltitude = readOut("kafaaltitude");
    waitOrCrash("the level to be won", 120, [&] {
        // Passes on about one tick in each second: a time of 12.05 has the fraction 0.05 and
        // passes, 12.15 does not. The altitude is read again after the tap, because holdKey()
        // itself lets ticks go by.
        if (player_.time() - std::floor(player_.time()) < kTick) {
            if (readOut("kafaaltitude") <= lastAltitude) holdKey("w", kTapSeconds);
            lastAltitude = readOut("kafaaltitude");
        }
        return player_.missions().oyunbitti;
    });
}

// Rounds to whole ticks, with one as the least: 0.26 s becomes 0.3 s, and 0.04 s becomes 0.1 s.
// The closing tick carries out the release, so that a following press of the same key counts as a
// new one.
void Newcomer::holdKey(std::string_view key, double seconds) {
    player_.driver().key(key, true);
    player_.wait(std::max(kTick, std::round(seconds / kTick) * kTick));
    player_.driver().key(key, false);
    player_.tick();
}

void Newcomer::choose(std::string_view cockpitSwitch, std::string_view option) {
    const engine::Object& target = *player_.pilot().vehicle()->child(cockpitSwitch);
    const int before = pressesSoFar_;
    // The options are checked before each look, which allows four looks before giving up. If the
    // option already shows, no look is needed and the switch is recorded with 0 presses.
    for (int round = 0; optionShowing(option) == 0; ++round) {
        if (round == 4) throw PlayerStuck(fmt::format("the dot would not stay on {}", cockpitSwitch));
        lookToward(Player::middleOf(target));
    }
    lookPresses_[std::string(cockpitSwitch)] = pressesSoFar_ - before;
    holdKey(std::to_string(optionShowing(option)), kTick);
    player_.wait(0.5);
}

void Newcomer::lookToward(engine::Vec3 point) {
    // Both angles are measured once, before either press. An error left by the sideways turn is
    // therefore corrected only by another call, as in the rounds of choose().
    const engine::Vec2 away = player_.seenFromGaze(point);
    const auto press = [&](float degrees, float rate, const char* positive, const char* negative) {
        if (std::abs(degrees) < kCloseEnough) return;
        ++pressesSoFar_;
        // Turns an angle into a time at the head's rate: 10 degrees to the right at 25 degrees a
        // second hold "right" for 0.4 s.
        holdKey(degrees > 0 ? positive : negative, std::abs(degrees) / rate);
    };
    press(away.x, kHeadRateInJet.x, "right", "left");
    press(away.y, kHeadRateInJet.y, "up", "down");
}

// The result is also the key that picks the option; 0 means that it is not on offer.
int Newcomer::optionShowing(std::string_view option) {
    for (int number = 1; number <= 4; ++number) {
        const std::string button = fmt::format("canacts{}button", number);
        if (player_.canTouch(button) && player_.text(fmt::format("canacts{}", number)) == option)
            return number;
    }
    return 0;
}

int Newcomer::readOut(std::string_view widget) {
    return std::atoi(player_.text(widget).c_str());
}

void Newcomer::waitOrCrash(std::string_view what, double seconds, const std::function<bool()>& done) {
    player_.waitUntil(what, seconds, [&] {
        // Leaving level 1 counts as a crash, and is tested before `done` so that no goal is
        // accepted afterwards.
        if (player_.missions().Gamelevel != 1) throw PlayerStuck(fmt::format("crashed before {}", what));
        // Set once, at the first reading of 10 or more, and kept through the later waits.
        if (!liftOff_ && readOut("kafaaltitude") >= kClimbing) liftOff_ = jet_.place().z;
        return done();
    });
}
