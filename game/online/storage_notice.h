#pragma once

#include "game/shared/basics.h"

namespace game {

/// Tells the player, in the Text beside it, when the settings store cannot be written.
class StorageNotice final : public Component {
public:
    void frame() override;
};

}  // namespace game
