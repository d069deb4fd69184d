// The mission controller's clocks, scores and floating origin, and the markers that count for it.

#include <gmock/gmock.h>

#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/missions/markers.h"
#include "game/missions/mission_controller.h"
#include "game/pilot/pilot.h"
#include "tests/player/player.h"

namespace {

using namespace game;

// Lets tests set the controller's fields and call its steps directly, where playing up to the same
// state would take long or be inexact.
class Controller : public testing::Test {
protected:
    Controller() { player.signUp("Ada"); }
    ~Controller() override { EXPECT_EQ(player.handlerErrors(), 0); }

    Oyuncontrol& missions() { return player.find("Oyuncont")->get<Oyuncontrol>(); }
    Object& body() { return *player.find("FPSvucut"); }

    Player player;
    // Must stay below player, since members are initialised in the order of their declaration and
    // this reference is taken from it.
    Store& store = player.driver().engine().store();
};

TEST_F(Controller, TheStartCountdownTakesHalfAsLongWhereTheHoldRunsItsClock) {
    // Pairs of a level and the seconds from its start until "Go".
    for (const auto& [level, untilGo] : {std::pair{1, 4.0}, {2, 2}, {8, 2}, {18, 4}, {19, 4}, {22, 4}}) {
        SCOPED_TRACE(level);
        std::vector<std::string> texts;
        // Is asked again and again while waiting and notes a text only when it changes, so the
        // many frames that show "3" leave one entry. Both waits fill the same list, which then
        // holds the whole sequence.
        const auto shows = [&](const std::string& wanted) {
            const std::string& text = player.text("Bastagerisayim");
            if (texts.empty() || texts.back() != text) texts.push_back(text);
            return text == wanted;
        };
        const double start = player.startLevel(level).time();
        player.waitUntil("Go", 5, [&] { return shows("Go"); });
        EXPECT_NEAR(player.time() - start, untilGo, 0.3);
        player.waitUntil("the end of Go", 1.2, [&] { return shows(""); });
        EXPECT_THAT(texts, testing::ElementsAre("4", "3", "2", "1", "Go", ""));
    }
}

TEST_F(Controller, TheLiveScoreFallsByTheSecondAndIsZeroWithoutTheScoreService) {
    player.startLevel(1).waitUntil("Go", 5, [&] { return player.text("Bastagerisayim") == "Go"; });
    // Level 1 after 12.5 seconds: the fraction is dropped and 2000 - 12 leaves 1988.
    EXPECT_EQ(player.wait(12.5).text("ScoreTxt"), "1_1988");

    player.find("bilgilerikaydet/Savett")->get<Text>().text = "Skip";
    // Stepped by hand without a tick, so the clock stands still. The display falls to 0, yet the
    // completion below still stores 1988.
    missions().physicsStep();
    EXPECT_EQ(player.text("ScoreTxt"), "1_0");
    missions().completeLevel();
    EXPECT_EQ(player.levelScore(1), 1988);
}

TEST_F(Controller, ACompletionStoresItsScoreAndNeverLowersTheProgress) {
    // The rows build on each other in one store, so their order matters. Level 5 after level 8
    // leaves the progress at 9, and a score below zero lowers the total from 1988 to 1488. Winning
    // level 1 again replaces its 1988 by 1900, which takes the total from 3488 to 3400.
    const struct {
        int level;
        float seconds;
        int score, reached, total;
    } cases[] = {{1, 12.7f, 1988, 2, 1988},
                 {8, 2000.5f, 0, 9, 1988},
                 {5, 2500.5f, -500, 9, 1488},
                 {9, 0.5f, 2000, 10, 3488},
                 {1, 100.5f, 1900, 10, 3400}};
    const auto now = static_cast<float>(player.driver().engine().clock().sinceSceneLoad());
    for (const auto& [level, seconds, score, reached, total] : cases) {
        SCOPED_TRACE(seconds);
        missions().Gamelevel = level;
        // Moves the start of the scoring back, so that the level seems to have lasted this many
        // seconds.
        missions().Puanicinzamansay = now - seconds;
        missions().completeLevel();
        EXPECT_EQ(player.levelScore(level), score);
        EXPECT_EQ(player.text("Lvl" + std::to_string(level) + "/puan"), std::to_string(score));
        EXPECT_EQ(store.getInt("Level"), reached);
        EXPECT_EQ(store.getInt("scoremtmp"), total);
        EXPECT_EQ(player.text("myskortxt"), std::to_string(total));
    }
}

TEST_F(Controller, ACompletedLevelKeepsItsScoreOnScreenAfterAVisitToTheMenu) {
    player.startLevel(1).wait(7);
    missions().completeLevel();
    const std::string score = player.text("ScoreTxt"), label = player.text("ScoreLabel");
    player.wait(2).openMainMenu().tap("Resume button").tick();
    EXPECT_EQ(player.text("ScoreTxt"), score);
    EXPECT_EQ(player.text("ScoreLabel"), label);
}

TEST_F(Controller, TheWorldShiftsUnderAFlownJetButNotUnderAWalker) {
    const Object& world = player["WORLD_DUZELT"];
    // Far from the origin, but on foot: distance alone must not shift the world.
    body().setPosition({12000, 1, 0});
    missions().duzeltvd();
    EXPECT_EQ(world.position(), Vec3(0));

    Object& jet = *player.startLevel(2).wait(1).pilot().vehicle();
    jet.setPosition({12000, 300, -500});
    // Taken before the shift. Once the jet is at the origin, the runway has to stand at this very
    // offset, or the two have moved by different amounts.
    const Vec3 toRunway = player["asfalt1b"].position() - jet.position();
    missions().duzeltvd();
    EXPECT_EQ(jet.position(), Vec3(0));
    EXPECT_LT(glm::distance(player["asfalt1b"].position(), toRunway), 0.01f);
}

TEST_F(Controller, TheOceanFollowsThePilotAndSinksAsHeRises) {
    // Heights are measured from the sea bed, so the test holds wherever the bed lies. The rows sit
    // on both sides of two changes of rule: 18.5 at a height of 100, then 5 - height / 4, which
    // gives -20.25 at 101 and -244.75 at 999, and -height / 3 from 1000.
    const float seaBed = player["water_zemin"].position().y;
    for (const auto& [height, ocean] :
         {std::pair{100.0f, 18.5f}, {101, -20.25f}, {999, -244.75f}, {1000, -1000 / 3.0f}}) {
        body().setPosition({700, seaBed + height, -height});
        missions().duzeltvd();
        EXPECT_LT(glm::distance(player["Water4Adv"].position(), {700, seaBed + ocean, -height}), 0.01f)
            << height;
    }
}

TEST_F(Controller, ACheckpointCountsOnceWithinAHundredUnits) {
    Object& marker = *player.startLevel(8).find("checkpoint (3)");
    // At 101 units nothing happens; at 99 the count drops from 8 to 7 and the marker disappears;
    // coming closer still must not count it twice.
    for (const auto& [distance, left] : {std::pair{101.0f, 8}, {99, 7}, {10, 7}}) {
        body().setPosition(marker.position() + kRight * distance);
        // Called directly, because a whole frame could move the body away from the distance just
        // set.
        marker.get<chkgosterici>().lateFrame();
        EXPECT_EQ(missions().checkpoint, left) << distance;
        EXPECT_EQ(shown(marker), left == 8) << distance;
    }
}

TEST_F(Controller, CanyonTargetsCountOnceComeBackWithTheLevelAndMayBeShotLate) {
    const auto shoot = [&](int number) {
        player.find("hedefpoint" + std::to_string(number))->get<chkgosterici>().Destro();
    };
    player.startLevel(6);
    // Target 1 is hit twice but counts once, so two of the ten are gone.
    for (const int number : {1, 1, 2}) shoot(number);
    EXPECT_EQ(missions().hedefpoint, 8);

    player.startLevel(16).wait(2.5);
    EXPECT_TRUE(shown(player["hedefpoint1/gösterici"]));
    shoot(1);
    player.tick();
    EXPECT_THAT(player.text("Msgtxt"), testing::EndsWith(store.getString("remainsec") + "1199"));
    // Lets the time run out at once instead of waiting for the nearly twenty minutes that are
    // left.
    missions().timerim = -1;
    player.tick();
    EXPECT_THAT(player.text("Msgtxt"), testing::EndsWith(store.getString("misfail")));

    // Target 1 was shot before the time ran out and still counts, so these nine finish the level
    // although the failure was already announced.
    for (int number = 2; number <= 10; ++number) shoot(number);
    player.tick();
    EXPECT_GT(player.levelScore(16), 0);
    EXPECT_FALSE(player.find("CanyonTavan"));
}

TEST_F(Controller, TheEscortFailsForGoodWithItsLeadTruck) {
    player.startLevel(22).wait(1);
    // The enemy goes as well, to show that its end does not turn a lost escort into a won one.
    for (const char* truck : {"Truck-1", "Truck-enemy"})
        player.driver().engine().scene().destroy(player.find(truck));
    // Passes through the menu, since resuming must neither restart the level nor clear its
    // failure.
    player.wait(8).openMainMenu().tap("Resume button").wait(1);
    EXPECT_THAT(player.text("Msgtxt"), testing::EndsWith(store.getString("ahmisfailtruck")));
    EXPECT_EQ(missions().Gamelevel, 22);
    EXPECT_FALSE(missions().oyunbitti);
}

TEST_F(Controller, IndicatorsKeepTheirSizeToTheEyeWithinTheirRange) {
    // A scale of 0 hides an indicator: the helicopter's is gone at 49 and at 20001 units, while
    // the tank's still has 300 at a distance of 60.
    const struct {
        const char* owner;
        float distance, scale;
    } cases[] = {{"Ah64d-10", 1000, 500}, {"Ah64d-10", 49, 0}, {"Ah64d-10", 20001, 0},
                 {"tank", 1000, 300},     {"tank", 60, 300},   {"hedeftahtasi/hedef", 1000, 10}};
    player.startFreeFlight("Freeruntree");
    for (const auto& [owner, distance, scale] : cases) {
        Object& indicator = *player[owner].child("gösterici");
        // Measured from the indicator itself and not from its owner, whose position may differ.
        body().setPosition(indicator.position() + kUp * distance);
        indicator.get<Gosterici>().lateFrame();
        EXPECT_NEAR(indicator.localScale().x, scale, 0.1f) << owner << " at " << distance;
    }
}

}  // namespace
