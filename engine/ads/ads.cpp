/*
 * Makes ads from templates and steps each through loading and showing. load() only marks the ad;
 * the next frame() looks for pictures and reports the outcome, and later ones change the picture
 * or remove an ad whose owner is gone. Events pass through tellOwner(), which drops them once
 * there is no owner.
 */
#include "engine/ads/ads.h"

#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/library.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// Indexed by the value of AdFormat, so the order must be the same.
constexpr const char* kTemplates[] = {"BannerAd", "LeaderboardAd", "FullScreenAd"};
constexpr double kBannerSeconds = 45;

std::vector<std::string> picturesOf(const Ad& ad) {
    return ad.engine().library().assets().source().list(ad.folder);
}

}  // namespace

Ad& Ads::make(AdFormat format, std::string unitId, Component& owner, AdEvents events) {
    const char* name = kTemplates[static_cast<std::size_t>(format)];
    Object& object = owner.scene().copy(*owner.engine().library().findTemplate(name));
    object.setName(name);
    Ad& ad = object.get<Ad>();
    ad.format_ = format;
    ad.unitId_ = std::move(unitId);
    ad.owner_ = owner;
    ad.events_ = std::move(events);
    return ad;
}

void Ad::describe(Fields& fields) {
    fields.add("folder", folder);
    fields.add("picture", picture);
    fields.add("view", view);
    fields.operation("close", this, &Ad::close);
}

void Ad::frame() {
    const bool coversScreen = format_ == AdFormat::FullScreen && state_ == State::Showing;
    // Returning before the check of the owner is what lets a full-screen ad on show outlive it. It
    // also keeps its one picture.
    if (coversScreen) return;
    if (!owner_) return scene().destroy(object());
    if (state_ == State::Loading) finishLoading();
    if (state_ == State::Showing && engine().clock().realTime() > changeAt_) showNextPicture();
}

void Ad::load() {
    // Ignored while loading, loaded or showing; after a failure the ad is Empty again and can be
    // retried.
    if (state_ == State::Empty) state_ = State::Loading;
}

void Ad::finishLoading() {
    if (unitId_.empty() || picturesOf(*this).empty()) {
        // Set before the event, so that a handler which calls load() again is not ignored.
        state_ = State::Empty;
        return tellOwner([this] { events_.failed(unitId_.empty() ? "no ad unit is set" : "no ad to show"); });
    }
    state_ = State::Loaded;
    // A banner is already Showing when its owner hears `loaded`, so a show() from that handler
    // does nothing.
    if (format_ != AdFormat::FullScreen) show();
    tellOwner(events_.loaded);
}

void Ad::show() {
    if (!isLoaded()) return;
    state_ = State::Showing;
    showNextPicture();
    view->setActive(true);
    if (format_ != AdFormat::FullScreen) return;
    scene().keepAcrossLoads(object());
    tellOwner(events_.opening);
}

void Ad::showNextPicture() {
    const std::vector<std::string> pictures = picturesOf(*this);
    if (pictures.empty()) return;
    // The count is shared by all ads of the format. With three pictures, turns 0 to 3 show
    // pictures 0, 1, 2 and 0.
    const std::size_t turn = engine().ads().shown_[static_cast<std::size_t>(format_)]++;
    // Not through the cache of assets, which would keep every picture ever shown.
    picture->texture = Texture::load(engine().library().assets(), pictures[turn % pictures.size()]);
    changeAt_ = engine().clock().realTime() + kBannerSeconds;
}

void Ad::close() {
    scene().destroy(object());
    tellOwner(events_.closed);
}

void Ad::destroy() {
    // The next frame() finds no owner and destroys the object; a full-screen ad on show waits for
    // close().
    owner_ = nullptr;
}

void Ad::tellOwner(const std::function<void()>& event) {
    if (owner_) scene().call(*owner_, "ad event", event);
}

}  // namespace engine
