#pragma once

#include "game/shared/basics.h"

namespace game {

/// On the trigger volume around a jet's airframe, a direct child of the jet: decides which contacts are
/// crashes.
class F16Meshtrigger final : public Component {
public:
    void describe(Fields& fields) override;
    void triggerStay(Collider& other) override;

    /// Armed. The crash disarms it.
    bool Devrede = false;
};

}  // namespace game
