// The set-ups and steps of the helicopter levels, and the convoy.

#include "engine/ui/text.h"
#include "game/aircraft/helicopter/helicopter.h"
#include "game/missions/level_steps.h"
#include "game/missions/staging.h"
#include "game/shared/names.h"

namespace game {
namespace {

/// Height from which the helicopter counts as on its way.
constexpr float kUnderWay = 10;
// The escort depends on this name: the level fails when no such truck is found, and is won when it
// nears its destination.
constexpr char kLeadTruck[] = "Truck-1";

/// The steps of the three levels that start with the engine running.
enum Sortie { kBriefing, kAskedToClimb, kHunting, kTargetsGone, kGoalReached = 5, kDone };

// The engine is left alone here, because takeOff leads the player through starting it.
void placeParkedHelicopter(Oyuncontrol& missions) {
    missions.FPSvucut->setPosition(missions.find("fp2")->position());
    Object& helicopter = buildHelicopter(missions);
    helicopter.setLocalScale(0.2f);
    helicopter.placeAt(*missions.heliah64d);
    helicopter.get<Ah64D>().Activate = 1;
}

// Passtart is what sets this start apart from the parked one. The name must be kLevelHelicopter,
// since Ah64vd and escortFailed look the helicopter up by it. The call to duzeltvd comes last
// because it works from the place where the pilot has just been put.
void placeRunningHelicopter(Oyuncontrol& missions, const Object& startPoint) {
    missions.FPSvucut->setPosition(startPoint.position() + 2.0f * kForward);
    Object& helicopter = missions.scene().copy(*missions.Ah64prefab, missions.WORLD_DUZELT.get());
    helicopter.setName(kLevelHelicopter);
    helicopter.placeAt(startPoint);
    helicopter.get<Ah64D>().Activate = 1;
    helicopter.get<Ah64D>().Passtart = true;
    missions.duzeltvd();
}

// Everything left from the last level is cleared before anything new is placed. The tank and the
// target board are set up for each exercise, but the convoy only for the two that need it.
void stageExercise(Oyuncontrol& missions) {
    const Exercise exercise = missions.exercise();
    missions.ScoreTxtsil();
    missions.find(names::kMissionMessage)->get<Text>().text.clear();
    clearAircraftAndTargets(missions);
    deleteConvoy(missions);
    if (exercise == Exercise::Escort || exercise == Exercise::ConvoyAttack) missions.Trucksinstant();

    const Object& tank = placeTank(missions);
    placeTargetBoard(missions);
    // When the tank is the target, its designation box is shrunk to nothing and its "gösterici" is
    // enlarged to 300.
    if (exercise == Exercise::TankAttack) {
        tank.child(names::kGroundDesignationBox)->setLocalScale(0);
        tank.child("gösterici")->setLocalScale(300);
    }

    if (exercise == Exercise::HelicopterTakeOff) {
        placeParkedHelicopter(missions);
    } else {
        placeRunningHelicopter(
            missions, exercise == Exercise::Escort ? *missions.escortbaslakonum : *missions.terorbaslakonum);
    }
    missions.Ucaklaribayraklandir();
}

// Leads from a cold engine to a climb above 20. The spool-up text waits until gaznegatif lies
// strictly between -100 and -10, so -50 counts as starting and -5 does not. An Altitude of 1
// divides standing from lifted off.
void takeOff(LevelSteps& steps, const Ah64D& helicopter) {
    enum { kCold, kAskedForEngine, kSpoolingUp, kAskedToTakeOff, kLiftedOff };
    const bool running = helicopter.eStart == TurbineState::Running;
    const bool starting = helicopter.eStart == TurbineState::Starting && helicopter.gaznegatif > -100 &&
                          helicopter.gaznegatif < -10;
    steps.row(kCold, helicopter.eStart == TurbineState::Off, "ahengineon", kAskedForEngine);
    steps.row(kAskedForEngine, starting, "ahwaitrpm", kSpoolingUp);
    steps.row(kSpoolingUp, running && helicopter.Altitude < 1, "takeoff", kAskedToTakeOff);
    steps.row(kAskedToTakeOff, running && helicopter.Altitude > 1, "ahmorealt", kLiftedOff);
    steps.goal(kLiftedOff, helicopter.Altitude > 20, {}, kGoalReached);
}

void escort(Oyuncontrol& missions, LevelSteps& steps, const Ah64D& helicopter) {
    // Once the level is over, escortFailed no longer vouches for the lead truck, so oyunbitti must
    // be tested before the truck is dereferenced below.
    if (helicopter.eStart != TurbineState::Running || missions.oyunbitti) return;
    const Object& lead = *missions.find(kLeadTruck);
    const Ref<Object> enemy = missions.find(kEnemyTruck);
    // The convoy is threatened when the enemy is nearer to the lead truck than to the pilot: 300
    // from the truck and 500 from the pilot counts, the reverse does not. Without an enemy this is
    // false, and no distance is taken.
    const bool threatened = enemy && enemy->distanceTo(lead) < enemy->distanceTo(*missions.FPSvucut);
    steps.row(kBriefing, true, "ahescorttruk", kAskedToClimb);
    steps.row(kAskedToClimb, helicopter.Altitude > kUnderWay, "ahseekanddestroyenemytruck", kHunting);
    steps.row(kHunting, !enemy, {}, kTargetsGone);
    // Leads back to its own step, so the warning does not move the level on; only the loss of the
    // enemy truck does.
    steps.row(kHunting, threatened, "ahflyfrontsideconvoy", kHunting);
    steps.row(kTargetsGone, true, "ahescorttruk", kTargetsGone);
    steps.goal(kTargetsGone, lead.distanceTo(*missions.find("T11")) < 10, {}, kGoalReached);
}

// Shared by the convoy and tank attacks, which differ in their texts and in what counts as
// targetsGone. The goal is tied to kHunting, so the helicopter has to climb above kUnderWay first,
// even if the targets are already gone.
void attack(LevelSteps& steps, const Ah64D& helicopter, bool targetsGone, std::string_view briefing,
            std::string_view hunt) {
    if (helicopter.eStart != TurbineState::Running) return;
    steps.row(kBriefing, true, briefing, kAskedToClimb);
    steps.row(kAskedToClimb, helicopter.Altitude > kUnderWay, hunt, kHunting);
    steps.goal(kHunting, targetsGone, {}, kGoalReached);
}

// One surviving truck among numbers 1 to 6 is enough to return false; trucks with higher numbers
// are not looked at.
bool convoyDestroyed(const Scene& scene) {
    constexpr int kTrucksThatCount = 6;
    for (int number = 1; number <= kTrucksThatCount; ++number) {
        if (scene.find(truckName(number))) return false;
    }
    return true;
}

/// The escort fails for good when the lead truck or the helicopter is lost before it is complete.
bool escortFailed(Oyuncontrol& missions) {
    if (missions.eGamelevel == levels::kAborted) {
        missions.announce("ahmisfailtruck");
        return true;
    }
    if (missions.oyunbitti || (missions.find(kLeadTruck) && missions.find(kLevelHelicopter))) return false;
    // Reached on the first call after the loss. Setting kAborted sends later calls into the branch
    // above, so the countdown is advanced here once and after that only the message is announced.
    missions.advanceCountdown();
    missions.eGamelevel = levels::kAborted;
    return true;
}

}  // namespace

void Oyuncontrol::Trucksinstant() {
    // Removing the old convoy first keeps a repeated call from leaving two.
    deleteConvoy(*this);
    Object& convoy = scene().copy(*Trucks, blue.get());
    convoy.placeAt(*find("Truckspos"));
    // Directly under the team group, a hit takes one truck and not all of them.
    for (Object* truck : std::vector(convoy.children())) {
        // The loop runs over a copy of the child list, because setParent takes trucks out of the
        // convoy's own list.
        if (truck->name().starts_with("Truck-")) truck->setParent(*blue);
    }
    scene().destroy(convoy);
}

void Oyuncontrol::Ah64Dhazirla() {
    setThrottle(*this, 1);
    showControls(*this, true);
    if (exercise() != Exercise::None) stageExercise(*this);
    applyStoredSound(*this);
}

// The escort's failure is tested before the helicopter is looked up, because a lost helicopter
// would otherwise end the call at the null check and the failure would go unnoticed. The steps
// also wait while the pilot has no parent, that is, while he is on foot.
void Oyuncontrol::Ah64vd() {
    if (exercise() == Exercise::None || (exercise() == Exercise::Escort && escortFailed(*this))) return;
    const Ref<Object> aircraft = levelAircraft(kLevelHelicopter);
    if (!aircraft || !FPSvucut->parentOrNull()) return;

    const Ah64D& helicopter = aircraft->get<Ah64D>();
    LevelSteps steps(*this);
    switch (exercise()) {
        case Exercise::HelicopterTakeOff: takeOff(steps, helicopter); break;
        case Exercise::Escort: escort(*this, steps, helicopter); break;
        case Exercise::ConvoyAttack:
            attack(steps, helicopter, convoyDestroyed(scene()), "ahdestroytruckconvoy",
                   "ahseekanddestroytruckconvoy");
            break;
        default: attack(steps, helicopter, !find(kTank), "ahdestroytank", "ahseekanddestroytank");
    }
    // All the exercises end in step 5, takeOff with its own list of steps included, so this one
    // call can close any of them.
    steps.finish(kGoalReached, true, kDone);
}

}  // namespace game
