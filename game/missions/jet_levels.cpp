// The steps of the jet levels. Each exercise has one list of them, for either type of jet.

#include <algorithm>

#include "game/aircraft/jet/jet.h"
#include "game/missions/level_steps.h"
#include "game/missions/staging.h"
#include "game/pilot/gaze.h"

namespace game {
namespace {

/// `Altitude` that counts as a take-off, and below which flying counts as low.
constexpr float kTakenOff = 20, kLowCeiling = 139;
constexpr float kLowFlyingSeconds = 60;
/// From the middle of the runway.
constexpr float kLandingReach = 500;

/// Seconds on the start clock for which the jet's attitude is held.
constexpr float kStartHold = 4;
/// In the other levels with a hold, it also runs the start clock, which halves the countdown.
constexpr int kLevelsWithFullCountdown[] = {15, 17, 18, 19, 20};

/// The steps that the two exercises with a cold start begin with.
enum ColdStart { kCold, kAskedForPower, kAskedForEngine, kSpoolingUp, kAskedToTakeOff };
/// The steps that the exercises with the radar begin with.
enum Targeting { kBriefing, kAskedForMode, kAskedToLook, kAskedToDesignate, kAskedToLock, kAskedToFire };
/// The steps of the two canyon exercises.
enum CanyonRun { kApproaching, kInCanyon, kThrough };

class JetLevel {
public:
    JetLevel(Oyuncontrol& missions, F16& jet, JetType type)
        : missions_(missions), jet_(jet), enemy_(levelName(otherType(type))), steps_(missions) {}

    void step() {
        const Exercise exercise = missions_.exercise();
        const bool landingLevel = exercise == Exercise::Landing || exercise == Exercise::FogLanding ||
                                  exercise == Exercise::NightLanding;
        if (!landingLevel && !missions_.FPSvucut->parentOrNull()) return;
        if (missions_.bastabekle < kStartHold) holdAtStart();

        switch (exercise) {
            case Exercise::TakeOff: return takeOff();
            case Exercise::LowFlying: return lowFlying();
            case Exercise::MissileKill: return missileKill();
            case Exercise::GroundAttack: return groundAttack();
            case Exercise::GunKill: return gunKill();
            case Exercise::CanyonTargets: return canyonTargets();
            case Exercise::CanyonCheckpoints: return canyonCheckpoints();
            default: return landing();
        }
    }

private:
    void holdAtStart() {
        Object& jet = jet_.object();
        // The jet is at the origin and its nose is -z, so this points the nose at the marker.
        const auto face = [&](const std::string& marker) { jet.lookAt(-missions_.find(marker)->position()); };
        switch (missions_.exercise()) {
            case Exercise::TakeOff:
            case Exercise::GroundAttack: return;
            case Exercise::MissileKill:
            case Exercise::GunKill: jet.setRotation(teamAnchor(missions_, "navobj5konum").rotation()); break;
            case Exercise::CanyonTargets: face(targetMarkerName(1)); break;
            case Exercise::CanyonCheckpoints: face(checkpointName(1)); break;
            default: jet.setRotation(startPoint().rotation());
        }
        if (std::ranges::count(kLevelsWithFullCountdown, missions_.Gamelevel) == 0)
            missions_.bastabekle += kStep;
    }

    void coldStart() {
        steps_.row(kCold, engineIs(EngineState::Cold), "poweron", kAskedForPower);
        if (steps_.at(kAskedForPower) && engineIs(EngineState::Cold)) jet_.object().placeAt(startPoint());
        steps_.row(kAskedForPower, engineIs(EngineState::PowerOn), "engineon", kAskedForEngine);
        steps_.row(kAskedForEngine, engineIs(EngineState::Starting), "waitrpm", kSpoolingUp);
        steps_.row(kSpoolingUp, engineIs(EngineState::Running), "takeoff", kAskedToTakeOff);
    }

    void takeOff() {
        enum { kAirborne = 5, kDone };
        coldStart();
        steps_.goal(kAskedToTakeOff, jet_.Altitude > kTakenOff, {}, kAirborne);
        steps_.finish(kAirborne, true, kDone);
    }

    void lowFlying() {
        enum { kAskedToFlyLow = 5, kTimeFlown, kDone };
        coldStart();
        steps_.goal(kAskedToTakeOff, jet_.Altitude > kLowCeiling, "lowalti", kAskedToFlyLow);
        if (steps_.at(kAskedToFlyLow) && jet_.Altitude < kLowCeiling) {
            announceSecondsLeft(kLowFlyingSeconds - missions_.timerim);
            missions_.timerim += kStep;
            if (missions_.timerim > kLowFlyingSeconds) steps_.goTo(kTimeFlown);
        }
        steps_.finish(kTimeFlown, true, kDone);
    }

    void landing() {
        enum { kGearIsUp, kAskedForGear, kAskedToLand, kAskedToStop, kDone };
        const bool running = engineIs(EngineState::Running);
        const bool onRunway =
            !jet_.airborne() && jet_.object().distanceTo(*missions_.find("asfalt1b")) < kLandingReach;
        steps_.row(kGearIsUp, running && jet_.gearstate < 0.8f, "geardown", kAskedForGear);
        steps_.row(kAskedForGear, running && jet_.gearstate > 0.8f, "landing", kAskedToLand);
        steps_.row(kAskedToLand, running && onRunway, "breakengstop", kAskedToStop);
        steps_.finish(kAskedToStop, !running, kDone);
    }

    /// Up to the lock button.
    void designate(bool inMode, std::string_view askForMode) {
        steps_.row(kBriefing, !inMode, askForMode, kAskedForMode);
        steps_.row(kAskedForMode, inMode, "looktardes", kAskedToLook);
        steps_.row(kAskedToLook, inMode && gazeOf(missions_).s1 == "^", "movecursor", kAskedToDesignate);
        steps_.row(kAskedToDesignate, inMode && cueShows("TLock"), "locktarg", kAskedToLock);
    }

    void missileKill() {
        enum { kDone = 7 };
        const bool inMode = jet_.radarmode == RadarMode::AirToAir;
        designate(inMode, "swiaim");
        // A lock skips what is left of the lesson, and brings the fire text back after each shot.
        if (inMode && !jet_.Targetname.empty()) steps_.goTo(kAskedToLock);
        // The target outlives the hit by some seconds; its cue must not replace the closing text.
        steps_.row(kAskedToLock, inMode && cueShows("Firemisile") && !missions_.oyunbitti, "firemis",
                   kAskedToFire);
        steps_.finish(missions_.yazdim, !missions_.oyunbitti && missions_.killing == enemy_, kDone);
    }

    void groundAttack() {
        enum { kDone = 7 };
        const bool inMode = jet_.radarmode == RadarMode::AirToGround;
        designate(inMode, "swiagm");
        steps_.row(kAskedToLock, inMode && cueShows("Firemisile"), "firemis", kAskedToFire);
        steps_.finish(kAskedToFire, inMode && !missions_.find(kTank), kDone);
    }

    void gunKill() {
        enum { kAskedToShoot = 3, kDone = 7 };
        const bool inMode = jet_.radarmode == RadarMode::AirToAir;
        steps_.row(kBriefing, !inMode, "swiaim", kAskedForMode);
        steps_.row(kAskedForMode, inMode, "killbygun", kAskedToShoot);
        steps_.finish(kAskedToShoot, inMode && !missions_.find(enemy_), kDone);
    }

    void canyonTargets() {
        const bool late = static_cast<int>(missions_.timerim) < 0;
        if (runCanyon(missions_.hedefpoint, kCanyonTargets, "Destcanyontarg", *missions_.canyonadahdf) &&
            late) {
            // Only a warning: the level can still be completed.
            missions_.announce("misfail");
        }
    }

    void canyonCheckpoints() {
        runCanyon(missions_.checkpoint, kCanyonCheckpoints, "Checkpointscanyon", *missions_.canyonadachk);
    }

    /// Returns whether the timer runs, which it does from the first marker to the last.
    bool runCanyon(int left, int markers, std::string_view briefing, Object& group) {
        steps_.row(kApproaching, left == markers, briefing, kInCanyon);
        if (steps_.finish(kInCanyon, left == 0, kThrough)) {
            missions_.CanyonTavan->setActive(false);
            group.setActive(false);
        }
        if (!steps_.at(kInCanyon) || left <= 0 || left == markers) return false;
        announceSecondsLeft(missions_.timerim);
        missions_.timerim -= kStep;
        return true;
    }

    void announceSecondsLeft(float seconds) {
        missions_.announce("remainsec", std::to_string(static_cast<int>(seconds)));
    }
    bool engineIs(EngineState state) const { return jet_.eStart == state; }
    bool cueShows(std::string_view name) const { return missions_.find(name)->localScale().x == 1; }
    const Object& startPoint() const { return *missions_.find(jet_.baslamakonumu); }

    Oyuncontrol& missions_;
    F16& jet_;
    std::string_view enemy_;
    LevelSteps steps_;
};

void stepJetLevel(Oyuncontrol& missions, JetType type) {
    if (const Ref<Object> jet = missions.levelAircraft(levelName(type)))
        JetLevel(missions, jet->get<F16>(), type).step();
}

}  // namespace

void Oyuncontrol::F16vd() {
    stepJetLevel(*this, JetType::F16);
}

void Oyuncontrol::Su27vd() {
    stepJetLevel(*this, JetType::Su27);
}

}  // namespace game
