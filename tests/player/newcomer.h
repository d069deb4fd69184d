#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tests/player/jet_pilot.h"
#include "tests/player/player.h"

/// Someone at the game for the first time, who flies by keys alone and does what the README's "A first
/// flight" says, in its words. He goes by what the screen shows: the texts, the HUD's read-outs, the lit
/// throttle, and where a switch lies from the centre dot. Like any Player he acts only between ticks.
class Newcomer {
public:
    /// Once level 1 has begun.
    explicit Newcomer(Player& player) : player_(player), jet_(player) {}

    /// From the cold jet on the runway to the climb that wins the level. Throws PlayerStuck if he crashes.
    void flyFirstFlight();

    /// How far down the runway the jet was when the altimeter first showed it climbing; nothing before.
    std::optional<float> liftOff() const { return liftOff_; }
    /// Presses of the arrow keys that it took to put the centre dot on each switch, by the switch's name.
    const std::map<std::string, int, std::less<>>& lookPresses() const { return lookPresses_; }

private:
    void holdKey(std::string_view key, double seconds);
    /// As the README's steps 3 and 5 say: looks with the arrow keys until the switch offers `option`, then
    /// presses the number that the choice panel shows beside it.
    void choose(std::string_view cockpitSwitch, std::string_view option);
    /// One press of an arrow key for each way in which the view must turn to put `point` under the dot.
    void lookToward(engine::Vec3 point);
    int optionShowing(std::string_view option);
    int readOut(std::string_view widget);
    void waitOrCrash(std::string_view what, double seconds, const std::function<bool()>& done);

    Player& player_;
    /// For his seat and for the measures of the test, not for flying.
    JetPilot jet_;
    std::optional<float> liftOff_;
    std::map<std::string, int, std::less<>> lookPresses_;
    int pressesSoFar_ = 0;
};
