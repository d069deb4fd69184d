#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/shared/basics.h"

namespace game {

/// A cockpit switch: a direct child of its vehicle, with a collider and "Switch" or "dugme" in its name.
class Switch final : public Component {
public:
    /// Degrees from one option's position to the next.
    int swx = -90, swy = -90, swz = -90;
    /// The options; "" for none. Each is both the command and the key of its language text.
    std::string s1, s2, s3, s4;
    /// The option that the next posing shows.
    std::optional<std::string> durum;
    /// The vehicle's rotation at the last posing, which is the position of the first option.
    Quat orjrot{1, 0, 0, 0};

    std::array<const std::string*, 4> labels() const { return {&s1, &s2, &s3, &s4}; }

    /// Turns the switch to the option in `durum`, if it has that one, and clears `durum`.
    void switchyonguncelle();
    /// Sets `durum` and poses the switch.
    void show(std::string option);

    void describe(Fields& fields) override;
};

}  // namespace game
