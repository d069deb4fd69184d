/*
 * Plays the game against the test server and checks when ads come up, what they cover and what
 * they do to a running level. Ad units and the test URL are set in the device's settings before
 * start(), because start() builds a new player from them. The tests bring up the full-screen ad by
 * calling GameOver() on the holder found in the scene, and close it with a tap as a player would.
 */
#include "engine/ui/ui.h"
#include "game/missions/mission_controller.h"
#include "game/online/ad_holder.h"
#include "tests/game/online/online_game.h"

using namespace game;

namespace {

class AdsInGame : public OnlineGame {
protected:
    myinterstitial& holder() { return device->find("myinter")->get<myinterstitial>(); }

    /// The controls in reach that the banner lies over.
    std::vector<std::string> controlsUnderBanner() {
        const Ui& ui = device.engine().ui();
        const Rect banner = ui.rectOf(*device->find("Banner picture")).value();
        std::vector<std::string> names;
        device.engine().scene().forEachObject([&](const Object& object) {
            // Objects without both a Control and a Widget are left out, as is a control for which
            // rectOf() gives no rectangle.
            const auto rect =
                object.tryGet<Control>() && object.tryGet<Widget>() ? ui.rectOf(object) : std::nullopt;
            if (rect && !rect->within(banner).empty()) names.push_back(object.name());
        });
        return names;
    }
};

}  // namespace

TEST_F(AdsInGame, TheFullScreenAdAbortsTheLevelClosesAtOnceAndComesAgain) {
    device.start().signUp("Ada").startLevel(1).wait(1);
    for (int round = 0; round < 2; ++round) {
        holder().GameOver();
        EXPECT_TRUE(holder().adshow);
        EXPECT_EQ(device->missions().Gamelevel, -1);
        EXPECT_FALSE(device->canTouch("Menu button"));
        device->tap("Close ad button");
        EXPECT_FALSE(holder().adshow);
        EXPECT_TRUE(device->canTouch("Menu button"));
    }
    // A holder that already counts as showing its ad does not act on a further GameOver(), so no
    // close button appears.
    holder().adshow = true;
    holder().GameOver();
    EXPECT_FALSE(device->find("Close ad button"));
}

TEST_F(AdsInGame, TheBannerCoversNoControl) {
    device.start().passLoader();
    EXPECT_THAT(controlsUnderBanner(), testing::IsEmpty());
    device->signUp("Ada").tap("Settings button");
    EXPECT_THAT(controlsUnderBanner(), testing::IsEmpty());
    device.start().logIn().startLevel(3).wait(1);
    EXPECT_THAT(controlsUnderBanner(), testing::IsEmpty());
}

TEST_F(AdsInGame, EmptyUnitsMeanNoAdsAndNoAbortedLevel) {
    device.settings.bannerAdUnit = device.settings.fullScreenAdUnit = "";
    device.start().signUp("Ada").startLevel(1).wait(1);
    holder().GameOver();
    EXPECT_FALSE(device->find("Close ad button"));
    EXPECT_FALSE(device->find("Banner picture"));
    EXPECT_EQ(device->missions().Gamelevel, 1);
}

TEST_F(AdsInGame, TheDownloadTestIsThereOnlyWithItsUrl) {
    // The round without the URL must come first: the data folder outlasts restarts, so a file
    // fetched in the other round would still be there.
    for (const bool urlSet : {false, true}) {
        device.settings.testUrl = urlSet ? server.url() + "test" : "";
        device.start().passLoader().driver().down(0, {200, 60});
        device->driver().up(0);
        device->wait(0.3);
        EXPECT_EQ(device.file("Resources/files/Groundobj/Tank.FBX").has_value(), urlSet);
        EXPECT_EQ(static_cast<bool>(device->find("Tank.FBX(Clone)")), urlSet);
    }
}
