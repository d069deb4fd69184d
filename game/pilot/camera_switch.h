#pragma once

#include "game/shared/basics.h"

namespace game {

/// Switches between the view from the pilot's head and the chase view. It sits on the pilot's body.
class FPSTPSCamController final : public Component {
public:
    void TPSenable() { useChaseView(true); }
    void FPSenable() { useChaseView(false); }

    void describe(Fields& fields) override;

private:
    void useChaseView(bool chase);
};

}  // namespace game
