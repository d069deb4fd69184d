/*
 * Moves the settings by taps and sliders, as a player would, and checks what they do to the store,
 * the graphics, the cameras, the sun and the sound. The values in kChoices are set in one place
 * and their effects expected in expectChoicesInEffect, so the two must change together. The
 * restart test runs that check twice, before and after a second Player opens the same data folder.
 * The others cover a wiped store and the volume controls in flight.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/sound_source.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/store/store.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui.h"
#include "game/pilot/settings_panel.h"
#include "tests/player/player.h"

namespace game {
namespace {

// The helmet volume of 0 shows that a saved zero is kept and not mistaken for a missing value,
// which would come back as 0.6.
constexpr std::pair<const char*, float> kChoices[]{
    {"EngineVolumeSlider", 0.9f},  {"HelmetVolumeSlider", 0}, {"NatureVolumeSlider", 0.25f},
    {"ExplosVolumeSlider", 0.75f}, {"qualitySlider", 4},      {"BrightSlider", 2},
    {"CamfarSlider", 50000},       {"sheight", 0.8f},         {"sleft", 20}};

void expectChoicesInEffect(Player& player) {
    const auto& settings = player.get<Volumecontrol>("Volumepanel");
    EXPECT_NEAR(settings.EngineVolume, 0.9f, 1e-3f);
    EXPECT_NEAR(settings.HelmetVolume, 0, 1e-3f);
    EXPECT_NEAR(settings.NatureVolume, 0.25f, 1e-3f);
    EXPECT_NEAR(player.driver().engine().store().getFloat("ExplosVolume"), 0.75f, 1e-3f);
    EXPECT_EQ(player.driver().engine().graphics().quality(), 4);
    EXPECT_GT(player.get<Light>("Sun").intensity, 1.5f);
    EXPECT_NEAR(player.get<Camera>("FPSkafa").farClip, 50000, 5);
    EXPECT_NEAR(player.get<Camera>("TPSCam").farClip, 50000, 5);
    // These two follow from the taps on Quality_on and Agac_off, not from a slider.
    EXPECT_TRUE(settings.redTerrainLQ->active());
    EXPECT_FALSE(settings.blueagaclar->active());

    const Rect hud = *player.driver().engine().ui().rectOf(player["Canvasscaler"]);
    // A sheight of 0.8 makes the canvas 576 high, out of 720. The 144 left over are split evenly,
    // which gives the 72 below it, while sleft moves it 20 to the right.
    EXPECT_LT(glm::distance(hud.low(), Vec2(20, 72)) + glm::distance(hud.size(), Vec2(1280, 576)), 0.5f);
}

TEST(Settings, EachTakesEffectAndIsThereAfterARestart) {
    const TempFolder folder;
    const DriverOptions options{.settings = {.dataFolder = folder.path()}};
    {
        // The block destroys the first player before the second one opens the same folder, so only
        // what was saved can carry over.
        Player player(options);
        player.signUp("Ada").tap("Settings button");
        for (const auto& [slider, value] : kChoices) player.slide(slider, value);
        player.tap("Quality_on").tap("Agac_off");
        expectChoicesInEffect(player);
    }
    Player player(options);
    player.logIn().tap("Settings button");
    expectChoicesInEffect(player);
    // The tolerance grows with the value: about 50 for the far clip of 50000, but 0.001 for a
    // volume of 0.
    for (const auto& [slider, value] : kChoices)
        EXPECT_NEAR(player.get<Slider>(slider).value(), value, 1e-3f * (1 + value)) << slider;
    // The panel offers the opposite of the current choice, so after Quality_on it is Quality_off
    // that can be tapped.
    EXPECT_TRUE(player.canTouch("Quality_off"));
    EXPECT_TRUE(player.canTouch("Agac_on"));
    EXPECT_TRUE(player.get<Volumecontrol>("Volumepanel").bluebuildings->active())
        << "restoring the trees leaves the buildings to the world detail";
}

TEST(Settings, AWipedStoreGetsTheFirstRunValuesRatherThanSilence) {
    Player player;
    player.signUp("Ada");
    Store& store = player.driver().engine().store();
    // Wiped after the sign-up has filled it, so starting the level has to put the first-run values
    // back.
    store.wipe();
    player.startLevel(1);
    EXPECT_EQ(player.get<Volumecontrol>("Volumepanel").EngineVolume, 0.5f);
    EXPECT_EQ(store.getFloat("HelmetVolume"), 0.6f);
    EXPECT_EQ(store.getInt("Bright"), 1);
    EXPECT_TRUE(player.canTouch("Mute"));
}

TEST(Settings, TheVolumeCanBeChangedAndMutedInFlight) {
    Player player;
    player.signUp("Ada").startLevel(2).wait(1).tap("Volume button");
    player.slide("EngineVolume in flight", 0.1f);
    player.tap("Close volume button").tap("Mute");
    EXPECT_NEAR(player.driver().engine().store().getFloat("EngineVolume"), 0.1f, 1e-3f);

    const auto sources = player.driver().engine().scene().all<SoundSource>();
    // all_of and none_of both hold for an empty list, so without sources the checks below would
    // prove nothing.
    ASSERT_FALSE(sources.empty());
    EXPECT_TRUE(std::ranges::all_of(sources, &SoundSource::mute));
    player.tap("Volac");
    EXPECT_TRUE(std::ranges::none_of(sources, &SoundSource::mute));
}

}  // namespace
}  // namespace game
