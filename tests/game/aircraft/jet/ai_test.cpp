// The AI pilot and the autopilot.

#include <gmock/gmock.h>

#include <set>

#include "engine/physics/rigid_body.h"
#include "game/aircraft/jet/tower.h"
#include "game/missions/mission_controller.h"
#include "game/shared/names.h"
#include "tests/game/aircraft/jet/sortie.h"

using namespace game;

namespace {

/// Follows a jet round taxiway, queue, runway, route, approach and stand. On its way out it is left short of
/// what sends it home, so that it comes back and has everything to fetch.
class LoopCounter {
public:
    enum class Spent {
        /// After each take-off, the tank down to its reserve and the gun.
        FuelAndRounds,
        /// On each take-off run, every missile and the gun, and some fuel: it must come home for the
        /// missiles.
        Missiles,
    };

    explicit LoopCounter(F16& jet, Spent spent = Spent::FuelAndRounds) : jet_(jet), spent_(spent) {}

    int loops() {
        if (!jet_ || jet_->carptin > 0)
            throw PlayerStuck("a jet crashed after step " + std::to_string(step_));
        if (jet_->havsıra == step_) return loops_;
        const bool missiles = spent_ == Spent::Missiles;
        if (jet_->havsıra == (missiles ? airfield::kTakeOffRun : airfield::kNone)) spend(missiles);
        if (jet_->havsıra == airfield::kService && missiles) {
            // Home for the missiles, not for fuel.
            EXPECT_GT(jet_->fuel, kReserve);
        }
        if (step_ == airfield::kService) {
            EXPECT_GT(jet_->fuel, 980);
            EXPECT_EQ(jet_->mermi, 2000);
            EXPECT_EQ(missilesLoaded(), stations::kLastAirToAir);
            ++loops_;
        }
        step_ = jet_->havsıra;
        return loops_;
    }

private:
    Ref<Object> missile(int station) const { return jet_->station(station).child("AIM"); }

    int missilesLoaded() const {
        int loaded = 0;
        for (int station = stations::kFirstAirToAir; station <= stations::kLastAirToAir; ++station)
            loaded += static_cast<bool>(missile(station));
        return loaded;
    }

    void spend(bool missiles) {
        jet_->fuel = missiles ? 800 : kReserve - 100;
        jet_->mermi = 0;
        for (int station = stations::kFirstAirToAir; missiles && station <= stations::kLastAirToAir;
             ++station) {
            if (const Ref<Object> loaded = missile(station)) jet_->scene().destroy(*loaded);
        }
    }

    /// With less fuel the jet goes home from the next route point.
    static constexpr float kReserve = 500;

    Ref<F16> jet_;
    Spent spent_;
    int step_ = airfield::kTaxiOut;
    int loops_ = 0;
};

constexpr double kSecondsPerLoop = 900;

class AirfieldLoop : public testing::TestWithParam<int> {
protected:
    Sortie sortie{GetParam()};
    Player& player = sortie.player;
};

TEST_P(AirfieldLoop, AnAiJetGoesRoundTwice) {
    player.startFreeFlight("freerunfour");
    LoopCounter counter(sortie.jet("F16-10"));
    player.waitUntil("two loops", 2 * kSecondsPerLoop, [&] { return counter.loops() == 2; });
}

TEST_P(AirfieldLoop, TheAutopilotGoesRoundTwiceInEitherJet) {
    for (const bool su27 : {false, true}) {
        sortie.startFreeFlight(su27);
        player.tap("Autopiloton");
        LoopCounter counter(sortie.jet());
        player.waitUntil("two loops", 2 * kSecondsPerLoop, [&] { return counter.loops() == 2; });
    }
}

TEST_P(AirfieldLoop, ThreeJetsShareOneAirfield) {
    player.startFreeFlight("freerunfour");
    LoopCounter first(sortie.jet("F16-10")), second(sortie.addAiJet("F16-11", {260, 2, 440})),
        third(sortie.addAiJet("F16-12", {260, 2, 500}));
    player.waitUntil("two loops of each", 3 * kSecondsPerLoop, [&] {
        return std::min({first.loops(), second.loops(), third.loops()}) >= 2;
    });
}

INSTANTIATE_TEST_SUITE_P(Jets, AirfieldLoop, testing::Values(30, 60), testing::PrintToStringParamName());

TEST(AirCombatAtHome, AJetWithNoMissileLeftGoesHomeToRearm) {
    Sortie sortie;
    sortie.player.startFreeFlight("freerunfour");
    LoopCounter counter(sortie.jet("F16-10"), LoopCounter::Spent::Missiles);
    // Ahead of it after each take-off, and never to be reached.
    F16& enemy = sortie.addAiJet("F16-09", {0, 800, 30000});
    enemy.team = "red";
    enemy.Autopilot = false;
    enemy.object().get<RigidBody>().kinematic = true;
    // After the third visit it has twice taken off with what it fetched.
    sortie.player.waitUntil("three visits to the stand", 3 * kSecondsPerLoop,
                            [&] { return counter.loops() == 3; });
}

TEST(Tower, ADeletedJetGivesUpItsSlots) {
    Sortie sortie;
    const Tower& tower = sortie.player.get<Tower>("blue/Tower");
    sortie.player.startFreeFlight("freerunfour");
    sortie.player.waitUntil("the queue", 200, [&] { return bool(tower.a[Tower::kQueueHead]); });
    sortie.player.startFreeFlight("freerunfour");
    EXPECT_FALSE(tower.a[Tower::kQueueHead]);
}

TEST(Autopilot, FliesHomeIfTheAirfieldIsChosenWithNoProcedureUnderWay) {
    Sortie sortie;
    sortie.startLevel(2);
    sortie.jet().navsıra = route::kAirfield;
    sortie.player.wait(5).tap("Autopiloton");
    EXPECT_EQ(sortie.jet().havsıra, airfield::kLongFinal);
}

TEST(Autopilot, JoinsTheRouteAfterATakeOffFlownByHand) {
    Sortie sortie;
    sortie.startLevel(1);
    JetPilot pilot(sortie.player);
    pilot.waitForGo();
    pilot.startUp();
    pilot.takeOff();
    pilot.letGo();
    sortie.player.tap("Autopiloton");
    pilot.flyUntil("the second route point", 150, [&] { return pilot.jet().navsıra > 2; });
}

/// What the cockpit's message line shows while a jet starts its engine on the AI pilot, and is then rearmed
/// on its stand.
class MessageLine : public testing::Test {
protected:
    std::set<std::string> shownWhileServed(F16& jet) {
        std::set<std::string> shown;
        const auto watch = [&] { shown.insert(sortie.message()); };
        sortie.player.waitUntil("the engine", 60, [&] {
            watch();
            return jet.eStart == EngineState::Running;
        });
        // To the stand with an empty gun, just before the rearming.
        jet.navsıra = route::kAirfield;
        jet.havsıra = airfield::kService;
        jet.navbekleme = 5;
        jet.mermi = 0;
        sortie.player.waitUntil("the rearming", 4, [&] {
            watch();
            return jet.havsıra == airfield::kTaxiOut;
        });
        EXPECT_EQ(jet.mermi, 2000);
        return shown;
    }

    static constexpr const char* kTexts[] = {"turn on the power first", "Misile Loading...", "Done ..."};
    Sortie sortie;
};

TEST_F(MessageLine, BelongsToThePilotOnFootOrInTheHelicopterWhileAnAiJetIsServed) {
    for (const bool inHelicopter : {false, true}) {
        sortie.player.startFreeFlight("freerunfour");
        if (inHelicopter) sortie.player.enter("Ah64d-10");
        const std::set<std::string> shown = shownWhileServed(sortie.jet("F16-10"));
        for (const char* text : kTexts) EXPECT_FALSE(shown.contains(text)) << text << inHelicopter;
    }
}

TEST_F(MessageLine, ShowsWhatThePilotsOwnJetDoesOnAutopilot) {
    sortie.startFreeFlight();
    sortie.jet().Autopilot = true;
    EXPECT_THAT(shownWhileServed(sortie.jet()), testing::IsSupersetOf(kTexts));
}

class AirCombat : public testing::Test {
protected:
    /// The enemy of the missile duel, with the player's jet straight ahead of it.
    AirCombat() {
        sortie.startLevel(3);
        sortie.player.wait(5);
        enemy = sortie.jet("Su27-01");
        const Object& target = sortie.jet().object();
        enemy->object().setPosition(target.position() + enemy->object().forward() * 30000.0f);
    }

    Sortie sortie;
    Ref<F16> enemy;
};

TEST_F(AirCombat, AnAttackIsNeverSavedAsTheThingToGoBackTo) {
    enemy->navsıra = route::kAttack;
    enemy->navsıraorj = 3;
    sortie.player.tick();
    EXPECT_EQ(enemy->navsıra, route::kArmedAttack);
    EXPECT_EQ(enemy->Targetname, "F16-01");
    EXPECT_EQ(enemy->misilenumber, stations::kLastAirToAir);
    EXPECT_EQ(enemy->navsıraorj, 3);
}

TEST_F(AirCombat, WithItsTargetGoneAJetReturnsToTheRoute) {
    // Too little fuel to look for the player.
    enemy->fuel = 150;
    for (const auto& [saved, resumed] : {std::pair(route::kNone, 1), std::pair(6, 7)}) {
        enemy->navsıra = route::kArmedAttack;
        enemy->navsıraorj = saved;
        enemy->Targetname = "F16-gone";
        sortie.player.tick();
        EXPECT_EQ(enemy->navsıra, resumed);
        EXPECT_EQ(enemy->Targetname, "");
    }
}

TEST_F(AirCombat, OnlyThePlayersCrashFailsTheLevelAndAHitEjectsHimAfterAMoment) {
    enemy->carptin = kStep;
    sortie.player.wait(1);
    EXPECT_EQ(sortie.player.missions().Gamelevel, 3);

    sortie.jet().carptin = kStep;
    sortie.player.wait(0.2);
    EXPECT_TRUE(sortie.jet().holdsPilot());
    EXPECT_EQ(sortie.player.missions().Gamelevel, levels::kAborted);
    sortie.player.wait(0.2);
    EXPECT_FALSE(sortie.jet().holdsPilot());

    // One jet explodes at a time.
    EXPECT_FALSE(sortie.player.find("F16-01/paat1"));
    sortie.player.waitUntil("both wrecks to go", 15, [&] { return !enemy && !sortie.player.find("F16-01"); });
}

class GunDuel : public testing::TestWithParam<int> {
protected:
    Sortie sortie;
};

TEST_P(GunDuel, TheEnemyTurnsOnAndGunsDownAPilotWhoOnlyHoldsHisHeading) {
    sortie.startLevel(GetParam());
    F16& enemy = sortie.jet(GetParam() == 7 ? "Su27-01" : "F16-01");
    F16& jet = sortie.jet(GetParam() == 7 ? "F16-01" : "Su27-01");
    sortie.pilot().hold(sortie.pilot().heading(), sortie.pilot().place().y);
    const double start = sortie.player.time();

    // It passes him, and comes round.
    sortie.player.waitUntil("the enemy to turn on him", 120, [&] {
        return enemy.navsıra == route::kArmedAttack && enemy.angleOffNose(jet.object().position()) < 20;
    });
    sortie.player.waitUntil("the enemy to fire", 120, [&] { return enemy.mermi < 2000; });
    EXPECT_TRUE(sortie.player.find(enemy.name() + "_Ucakmermi"));
    sortie.player.waitUntil("a hit", 120, [&] { return jet.carptin > 0; });
    EXPECT_LT(sortie.player.time() - start, 120);
    EXPECT_EQ(sortie.player.missions().killing, jet.name());
    EXPECT_EQ(sortie.player.missions().Gamelevel, levels::kAborted);
    EXPECT_FALSE(sortie.player.find("AIM_" + enemy.name()));
}

INSTANTIATE_TEST_SUITE_P(Levels, GunDuel, testing::Values(7, 17), testing::PrintToStringParamName());

}  // namespace
