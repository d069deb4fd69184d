#pragma once

#include "game/shared/basics.h"

namespace game {

/// The player's profile, his language texts and the online score table.
class Userbilgiler final : public Component {
public:
    /// Sums the level scores and refreshes the score table.
    void getHighScores() {}
};

}  // namespace game
