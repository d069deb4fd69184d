/*
 * Walks a player through the menu screens by tapping their buttons and checks what this does to a
 * flight, to the stored progress and to the screen shown. Tests reach a state by signing up,
 * starting a level and opening the menu, then read panels, texts and colours by object name. Most
 * build their own default player; the one about button colours first writes a store to a temporary
 * folder and starts the player on it. Game time passes only when a test waits or ticks, so the
 * waits decide how far a flight or a countdown has come.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/aircraft/jet/jet.h"
#include "game/missions/mission_controller.h"
#include "game/missions/panel_manager.h"
#include "game/pilot/pilot.h"
#include "tests/player/player.h"

namespace game {
namespace {

TEST(Menus, TheMenuHoldsAFlightStillAndGivesItBack) {
    Player player;
    player.signUp("Ada").startLevel(2).wait(7);
    // A distance between two objects, not a position, because the world may be shifted under a
    // flying jet and both objects then move alike.
    const auto distanceToRunway = [&] { return player["F16-01"].distanceTo(player["asfalt1b"]); };

    player.openMainMenu().wait(0.2);
    const float held = distanceToRunway();
    player.tap("Settings button").tap("Settings back button").tap("Scores button");
    // The three seconds pass with the menu open, enough for a jet that was not held to get far
    // beyond the tolerance below.
    player.tapBoundTo("Panelcon.skorpanoff").tap("Free flight button").wait(3);
    EXPECT_NEAR(distanceToRunway(), held, 0.01f);

    player.tap("Resume button").wait(1);
    // The jet flies towards the runway, so the distance must shrink once it is released, by more
    // than 50 units in the second.
    EXPECT_LT(distanceToRunway(), held - 50);
    EXPECT_EQ(player.missions().Gamelevel, 2);
    EXPECT_TRUE(player.canTouch("Joystick"));
    EXPECT_EQ(player.handlerErrors(), 0);
}

TEST(Menus, ThePilotWalksAgainAfterGoingBackIntoFreeFlight) {
    Player player;
    // A level ends the demo, in which he would walk anyway.
    player.signUp("Ada").startLevel(1).startFreeFlight("freerunone").openMainMenu().tap("Resume button");
    // Measured in the world's own coordinates, so that a shift of the world is not taken for
    // walking.
    const Vec3 start = player["WORLD_DUZELT"].toLocal(player["FPSvucut"].position());
    player.stick({0, 1});
    player.wait(1);
    EXPECT_GT(glm::distance(player["WORLD_DUZELT"].toLocal(player["FPSvucut"].position()), start), 1);
}

TEST(Menus, EveryWalkThroughThemLeavesOneScreenWithAWayOn) {
    Player player;
    player.signUp("Ada");
    constexpr std::array kButtons{"Menu button",         "Volume button",   "Close volume button",
                                  "All settings button", "Campaign button", "Free flight button",
                                  "Scores button",       "Settings button", "Settings back button",
                                  "Resume button",       "Button 2",        "Button 21",
                                  "freerunfour button"};
    // The fixed seed makes the walk the same in every run, so a failure can be repeated.
    Random random(5);
    for (int turn = 0; turn < 150; ++turn) {
        // The scores page is closed through what its button is bound to, as that button is not in
        // the list above. Without this the walk could get stuck there.
        if (player.buttonBoundTo("Panelcon.skorpanoff")) player.tapBoundTo("Panelcon.skorpanoff");
        std::vector<const char*> inReach;
        std::ranges::copy_if(kButtons, std::back_inserter(inReach),
                             [&](const char* button) { return player.canTouch(button); });
        ASSERT_FALSE(inReach.empty());
        const char* button = inReach[random.wholeNumber(0, static_cast<int>(inReach.size()))];
        player.tap(button);

        const bool playing = shown(player["1-panel"]) || shown(player["2-panel"]);
        // Exactly one of the four: none would leave an empty screen, two would lie on top of each
        // other.
        ASSERT_EQ(std::ranges::count_if(std::array{"0-panel", "1-panel", "2-panel", "5-panel"},
                                        [&](const char* panel) { return shown(player[panel]); }),
                  1)
            << button;
        // The checks below hold only while a game is on screen; in the menu the game may be held.
        if (!playing) continue;
        ASSERT_TRUE(player.pilot().GameStart) << button;
        ASSERT_FALSE(player.get<Panelcon>("Panelkontrol").objectsdeactive) << button;
    }
    EXPECT_EQ(player.handlerErrors(), 0);
}

TEST(Menus, ReloadingFromAFlightStartsAfresh) {
    Player player;
    player.signUp("Ada").startLevel(2).wait(2).openMainMenu().tap("Reload button");
    // Scene 0 is the loader. The account exists by now, so the player logs in and does not sign up
    // again.
    player.waitUntil("the loader", 5, [&] { return player.driver().engine().sceneIndex() == 0; });
    player.logIn().startLevel(12).wait(2);
    EXPECT_EQ(player.pilot().parent, "Su27-01");
    EXPECT_EQ(player.handlerErrors(), 0);

    player.openMainMenu().tap("Quit button");
    EXPECT_TRUE(player.driver().engine().quitRequested());
}

TEST(Menus, AfterACrashTheScreenPointsToTheMenuWhereverTheLayoutPutsIt) {
    Player player;
    player.signUp("Ada").tap("Settings button");
    // Pushes two layout sliders to opposite ends, to move the controls far from their usual places
    // before the crash.
    player.slide("sleft", -1000);
    player.slide("stop", 1000);
    player.tap("Settings back button").startLevel(2).wait(3).stick({0, -0.4f});
    // The ten seconds outlast the countdown after a crash, so the notice has to survive the change
    // to free flight and the closing of the ad.
    player.waitUntil("the notice", 60, [&] { return shown(player["Fly again notice"]); }).wait(10).closeAd();
    EXPECT_TRUE(shown(player["Fly again notice"]));
    EXPECT_FALSE(shown(player["Msgtxt"]));

    player.startLevel(2).wait(1);
    EXPECT_FALSE(shown(player["Fly again notice"]));
    EXPECT_TRUE(shown(player["Msgtxt"]));
}

TEST(Menus, LevelButtonsAreColouredByScoreAndProgress) {
    const TempFolder folder;
    {
        // Lives in a block of its own, so that this store is flushed and closed before the player
        // opens the same folder.
        Store store(folder.path());
        store.setInt("Level", 4);
        for (const auto& [level, score] : {std::pair{1, 2000}, {2, 449}, {3, -100}, {4, 1500}})
            store.setInt("levp" + std::to_string(level), score);
        store.flush();
    }
    Player player({.settings = {.dataFolder = folder.path()}});
    player.signUp("Ada");
    // The colour follows the score up to the level reached: 2000, 449 and -100 each give another
    // one. Level 4 is the one reached and stays green in spite of its 1500 points.
    const auto face = [&](int level) { return player.get<Image>("Button " + std::to_string(level)).color; };
    EXPECT_EQ(face(1), Color::fromBytes(180, 222, 180));
    EXPECT_EQ(face(2), colors::kBlack);
    EXPECT_EQ(face(3), Color::fromBytes(180, 245, 180));
    EXPECT_EQ(face(4), colors::kGreen);
    EXPECT_EQ(player.get<Text>("Button 2/Text").color, colors::kWhite);
    EXPECT_TRUE(player.text("LevelText").ends_with(" 4"));
    EXPECT_FALSE(player.canTouch("Button 25"));

    player.tap("Reset progress button");
    // Progress is back at level 1, so that button turns green, while the stored scores stay.
    EXPECT_EQ(face(1), colors::kGreen);
    EXPECT_EQ(player.levelScore(4), 1500);
}

TEST(Menus, ANewAircraftDoesNotInheritTheLitButtonsOfTheLast) {
    Player player;
    player.signUp("Ada").startLevel(2).wait(4).tap("UcakozgurH").tap("UcakozgurV").tap("Autopiloton");
    // Proves that the autopilot button really was switched, or the checks on the new aircraft
    // would pass without testing anything.
    ASSERT_TRUE(player.canTouch("Autopilotoff"));
    player.startLevel(12).wait(1);
    for (const char* button : {"UcakozgurH", "UcakozgurV", "Autopiloton"})
        EXPECT_TRUE(player.canTouch(button)) << button;
}

}  // namespace
}  // namespace game
