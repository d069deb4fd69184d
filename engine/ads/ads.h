#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/component.h"

// Our own ads layer: no network is asked and nothing is tracked. An ad is a copy of a template, which shows
// pictures of the game's data in turn.
namespace engine {

class Image;

enum class AdFormat { Banner, Leaderboard, FullScreen };

/// Handler calls of the component that asked for the ad. All four must be set.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& reason)> failed;
    std::function<void()> opening;
    std::function<void()> closed;
};

/// One ad. It goes when its owner does, except that a full-screen ad on show stays until it is closed, even
/// through a scene load.
class Ad final : public Component {
public:
    /// The folder of its pictures, and the widget that shows them.
    std::string folder;
    Ref<Image> picture;
    /// Active while the ad is on show.
    Ref<Object> view;

    /// The outcome comes as an event in a later frame. A banner shows as soon as it has loaded.
    void load();
    /// Whether it is ready to be shown, which a full-screen ad is only once.
    bool isLoaded() const { return state_ == State::Loaded; }
    void show();
    /// What the player's tap on a full-screen ad's button does.
    void close();
    /// Gives the ad up: no more events come, and it goes as if its owner had.
    void destroy();

    void describe(Fields& fields) override;
    void frame() override;

private:
    friend class Ads;
    enum class State { Empty, Loading, Loaded, Showing };

    void finishLoading();
    void showNextPicture();
    void tellOwner(const std::function<void()>& event);

    AdFormat format_ = AdFormat::Banner;
    std::string unitId_;
    Ref<Component> owner_;
    AdEvents events_;
    State state_ = State::Empty;
    /// The real time at which a banner changes its picture.
    double changeAt_ = 0;
};

class Ads {
public:
    /// A copy of the template "BannerAd", "LeaderboardAd" or "FullScreenAd". With an empty `unitId` it never
    /// loads.
    Ad& make(AdFormat format, std::string unitId, Component& owner, AdEvents events);

private:
    friend class Ad;

    /// By format: how many pictures have been shown, so that each ad goes on where the last one stopped.
    std::array<std::size_t, 3> shown_{};
};

}  // namespace engine
