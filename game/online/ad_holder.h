#pragma once

#include <string>

#include "game/shared/basics.h"

namespace engine {
class Ad;
}

namespace game {

/// Keeps a full-screen ad ready and shows it on request.
class myinterstitial final : public Component {
public:
    /// The ad being loaded or loaded.
    Ref<Ad> interstitial;
    std::string adUnitId;
    /// An ad has loaded at least once.
    bool adloaded = false;
    /// The ad is on the screen, or a caller has marked it as shown.
    bool adshow = false;
    /// Step lengths summed over the calls of GameOver() that found no ad.
    float errorsum = 0;

    void describe(Fields& fields) override;
    void start() override { RequestInterstitial(); }

    void RequestInterstitial();
    /// Shows the ad if one is ready, which aborts the running level.
    void GameOver();
};

/// Shows a banner at the top of the screen.
class mybanner final : public Component {
public:
    std::string adUnitId;
    Ref<Ad> bannerView;

    void describe(Fields& fields) override;
    void start() override { RequestBanner(); }

    void RequestBanner();
};

}  // namespace game
