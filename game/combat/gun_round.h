#pragma once

#include <string>

#include "game/shared/basics.h"

namespace game {

/// A round from an aircraft's cannon or the pilot's rifle. It flies along its own +z.
class Ucakmermi final : public Component {
public:
    /// The shooter: a jet, the helicopter or the pilot.
    Ref<Object> Arac;

    void describe(Fields& fields) override;
};

/// The name that the rounds of this aircraft have.
std::string roundName(const Object& shooter);

/// Copies the template to the muzzle as a round of this shooter, named after it.
Object& fireRound(const Object& roundTemplate, Object& shooter, Object& muzzle);

}  // namespace game
