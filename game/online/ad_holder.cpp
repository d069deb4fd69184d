/*
 * Requests ads from the engine's ad service and follows them through event callbacks. The
 * full-screen ad runs in a cycle: a request loads it, GameOver() shows it, and closing it requests
 * the next, so that a later call can find one ready. The callbacks and GameOver() share the flags
 * that drive this cycle, while the banner's callbacks only write to the log.
 */
#include "game/online/ad_holder.h"

#include "engine/ads/ads.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "game/missions/mission_controller.h"
#include "game/shared/names.h"

namespace game {
namespace {

/// Seconds of `errorsum` after which a failed load is tried again.
constexpr float kRetryAfter = 4;

constexpr char kLoadedLine[] = "HandleAdLoaded event received";
constexpr char kFailedLine[] = "HandleFailedToReceiveAd event received with message: ";
constexpr char kClosedLine[] = "HandleAdClosed event received";

}  // namespace

void myinterstitial::describe(Fields& fields) {
    fields.add("interstitial", interstitial);
    fields.add("adUnitId", adUnitId);
    fields.add("adloaded", adloaded);
    fields.add("adshow", adshow);
    fields.add("errorsum", errorsum);
}

// The previous ad is destroyed first, so the component holds one at a time.
void myinterstitial::RequestInterstitial() {
    if (interstitial) interstitial->destroy();
    AdEvents events;
    events.loaded = [this] {
        log::info(kLoadedLine);
        adloaded = true;
    };
    events.failed = [](const std::string&) { log::info(kFailedLine); };
    events.opening = [] { log::info("HandleAdOpening event received"); };
    events.closed = [this] {
        log::info(kClosedLine);
        RequestInterstitial();
        adshow = false;
    };
    interstitial = engine().ads().make(AdFormat::FullScreen, adUnitId, *this, std::move(events));
    interstitial->load();
}

// Calls before the first load add up step lengths; once the sum passes 4 seconds a new request
// goes out and the sum restarts. Later calls reach the reset at the end, so the sum no longer
// builds up.
void myinterstitial::GameOver() {
    errorsum += kStep;
    if (errorsum > kRetryAfter) {
        RequestInterstitial();
        errorsum = 0;
    }
    // This flag stays set after the first load and tells nothing about the present ad, which is
    // why isLoaded() is asked as well before showing.
    if (!adloaded) return;
    // An ad marked as shown is replaced by a new request, and the mark stays until the closed
    // event clears it.
    if (adshow) {
        RequestInterstitial();
    } else if (interstitial->isLoaded()) {
        // The loader calls this method too, so a mission controller is not taken for granted.
        if (const Ref<Object> controller = find(names::kMissionController))
            controller->get<Oyuncontrol>().Gamelevel = -1;
        interstitial->show();
        adshow = true;
    }
    errorsum = 0;
}

void mybanner::describe(Fields& fields) {
    fields.add("adUnitId", adUnitId);
    fields.add("bannerView", bannerView);
}

void mybanner::RequestBanner() {
    if (bannerView) bannerView->destroy();
    // Scene 0 gets the leaderboard format, all other scenes the ordinary banner.
    const AdFormat format = engine().sceneIndex() == 0 ? AdFormat::Leaderboard : AdFormat::Banner;
    bannerView =
        engine().ads().make(format, adUnitId, *this,
                            {.loaded = [] { log::info(kLoadedLine); },
                             .failed = [](const std::string& reason) { log::info(kFailedLine + reason); },
                             .opening = [] { log::info("HandleAdOpened event received"); },
                             .closed = [] { log::info(kClosedLine); }});
    bannerView->load();
}

}  // namespace game
