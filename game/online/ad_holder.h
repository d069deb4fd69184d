#pragma once

#include <string>

#include "game/shared/basics.h"

namespace game {

/// Keeps a full-screen ad ready and shows it on request.
class myinterstitial final : public Component {
public:
    std::string adUnitId;
    /// An ad has loaded at least once.
    bool adloaded = false;
    /// The ad is on the screen, or a caller has marked it as shown.
    bool adshow = false;

    void describe(Fields& fields) override;

    /// Shows the ad if one is ready, which aborts the running level.
    void GameOver();
};

}  // namespace game
