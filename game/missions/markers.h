#pragma once

#include "game/shared/basics.h"

namespace game {

/// A checkpoint to fly through or a target to shoot. It faces the pilot, and is hidden once it has counted.
/// Its child "gösterici" is what he sees of it.
class chkgosterici final : public Component {
public:
    /// Counts the marker as a target that was hit.
    void Destro();

    void describe(Fields& fields) override;
    void lateFrame() override;

private:
    void facePilot(const Object& pilot, float distance);

    /// The crash flag of the aircraft that the marker hangs on, if it does.
    float carptin = 0;
};

/// The sign over an aircraft or target: it faces the pilot and grows with distance, so that it stays visible.
class Gosterici final : public Component {
public:
    /// Anything but 0 hides it.
    float carptin = 0;
    /// Half the distance to the pilot while it shows.
    float dist = 0;

    void describe(Fields& fields) override;
    void lateFrame() override;
};

}  // namespace game
