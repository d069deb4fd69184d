#pragma once

#include <memory>

#include "game/shared/basics.h"

namespace game {

/// An explosion. It is made a child of what was hit, plays its timeline there, and at the end deletes that
/// parent unless it is scenery. One without a parent is gone after a step.
class Paatsc final : public Component {
public:
    /// The timeline's clock in seconds.
    float yoket = 0;
    /// When the timeline ends.
    float theend = 5;

    void describe(Fields& fields) override;
};

}  // namespace game
