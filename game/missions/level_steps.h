#pragma once

#include <string_view>

#include "game/missions/mission_controller.h"

namespace game {

/// Walks a level through its steps. Its rows are tested in turn in every physics step, so several can fire in
/// one. The step reached is kept in the controller.
class LevelSteps {
public:
    explicit LevelSteps(Oyuncontrol& missions) : missions_(missions) {}

    bool at(int step) const { return missions_.yazdim == step; }
    void goTo(int step) { missions_.yazdim = step; }

    /// At step `from`, once `condition` holds: shows the text `key`, if any, and goes on to `to`. Returns
    /// whether it did.
    bool row(int from, bool condition, std::string_view key, int to) {
        if (!at(from) || !condition) return false;
        if (!key.empty()) missions_.announce(key);
        goTo(to);
        return true;
    }

    /// Like row(), for the last condition of a level that takes more steps to end.
    bool goal(int from, bool condition, std::string_view key, int to) {
        if (!row(from, condition, key, to)) return false;
        missions_.ilerleme = 1;
        return true;
    }

    /// Like row(), and completes the level.
    bool finish(int from, bool condition, int to) {
        if (!row(from, condition, {}, to)) return false;
        missions_.completeLevel();
        return true;
    }

private:
    Oyuncontrol& missions_;
};

}  // namespace game
