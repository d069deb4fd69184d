// The set-ups of the jet levels. Each exercise has one, for either type of jet.

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/aircraft/jet/jet.h"
#include "game/missions/markers.h"
#include "game/missions/mission_controller.h"
#include "game/missions/staging.h"
#include "game/pilot/pilot.h"
#include "game/shared/names.h"

namespace game {
namespace {

/// Seconds allowed in the canyon.
constexpr float kF16TargetTime = 1500, kSu27TargetTime = 1200, kCheckpointTime = 240;

// Lives for a single run call and keeps only a reference to the controller. The small builders
// stack up: build makes the jet, playersJet hands it to the player, playersJetInAir adds speed and
// playersFighter adds the handling for combat.
class JetSetUp {
public:
    JetSetUp(Oyuncontrol& missions, JetType type) : missions_(missions), type_(type) {}

    // Clearing has to come before staging, or the new jets would be removed too. The designation
    // boxes come after it, because they are found by tag on the jets that staging has just built.
    void run() {
        showControls(missions_, false);
        deleteConvoy(missions_);
        clearAircraftAndTargets(missions_);
        pilotOf(missions_).team = missions_.team;
        stageExercise();
        switchDesignationBoxes();
        applyStoredSound(missions_);
    }

private:
    void stageExercise() {
        switch (missions_.exercise()) {
            case Exercise::TakeOff: return startOnRunway(route::kAirfield, airfield::kLineUp);
            case Exercise::LowFlying:
                // Low flying counts this up from zero, while the canyon exercises start from their
                // limit and count down.
                missions_.timerim = 0;
                return startOnRunway(route::kNone, airfield::kNone);
            case Exercise::Landing:
            case Exercise::FogLanding:
            case Exercise::NightLanding: return startOnApproach();
            // Both jets take their rotation from the same anchor and so face the same way, the
            // enemy starting at navpointobj6 and the player at navpointobj5.
            case Exercise::MissileKill: placeDistantEnemy(); return startAttackRun();
            case Exercise::GroundAttack: placeTank(missions_); return startAttackRun();
            case Exercise::GunKill: return startDogfight();
            case Exercise::CanyonTargets:
                // Must match the number of markers enabled by startAtCanyon: the canyon steps take
                // a full count to mean that the run has not begun, and start the timer once it
                // drops.
                missions_.hedefpoint = kCanyonTargets;
                missions_.timerim = type_ == JetType::F16 ? kF16TargetTime : kSu27TargetTime;
                return startAtCanyon(targetMarkerName, kCanyonTargets);
            case Exercise::CanyonCheckpoints:
                missions_.checkpoint = kCanyonCheckpoints;
                missions_.timerim = kCheckpointTime;
                return startAtCanyon(checkpointName, kCanyonCheckpoints);
            default: return;
        }
    }

    // Speed and throttle are zero and Passtart is false, so that the cold start steps can lead the
    // player through starting the engine.
    void startOnRunway(int routeState, int airfieldState) {
        F16& jet = playersJet();
        jet.Passtart = false;
        jet.thv = jet.gaz = 0;
        jet.gear = kGearDown;
        jet.navsıra = routeState;
        jet.havsıra = airfieldState;
        setThrottle(missions_, 0);
        startAt(jet, "pistbasi02");
    }

    // The jet comes in with its gear up, which is what the first landing step waits for.
    void startOnApproach() { startAt(playersJetInAir(route::kNone), "havadabaslamayeri01"); }

    void placeDistantEnemy() { place(enemyJet(route::kLastPoint), "navpointobj6", "navobj5konum"); }

    void startAttackRun() { place(playersFighter(6), "navpointobj5", "navobj5konum"); }

    // Both jets are placed on the same anchor, and then the player is moved 1000 along the world's
    // x axis. The move has to follow place, which would overwrite it. Stripping from station 1
    // removes the missiles of both, which leaves the fight to the guns.
    void startDogfight() {
        F16& enemy = enemyJet(6);
        enemy.navsıraorj = 6;
        place(enemy, "navpointobj5", "navpointobj5");
        stripStations(enemy, 1);

        F16& jet = playersFighter(route::kNone);
        place(jet, "navpointobj5", "navpointobj5");
        jet.object().moveInWorld({1000, 0, 0});
        stripStations(jet, 1);
    }

    // The name function lets targets and checkpoints share this code. Marker 1 must exist, since
    // the jet is turned by it here and again in the start hold.
    void startAtCanyon(std::string (*markerName)(int), int markers) {
        for (int number = 1; number <= markers; ++number) {
            missions_.find(markerName(number))->get<chkgosterici>().setEnabled(true);
        }
        F16& jet = playersFighter(route::kNone);
        jet.object().setPosition(teamAnchor(missions_, "navpointobj7").position());
        // That is tail first; the start hold turns it round.
        jet.object().lookAt(missions_.find(markerName(1))->position());
        jet.radarmode = RadarMode::Navigation;
        // Starting at 2 leaves station 1 as it is.
        stripStations(jet, 2);
    }

    F16& build(JetType type) const {
        Object& jet = buildJet(missions_, type);
        jet.setLocalScale(type == JetType::F16 ? 0.22f : 0.2f);
        return jet.get<F16>();
    }

    F16& playersJet() const {
        F16& jet = build(type_);
        jet.team = missions_.team;
        jet.Autopilot = false;
        jet.Activate = JetControl::Player;
        return jet;
    }

    F16& playersJetInAir(int routeState) const {
        F16& jet = playersJet();
        startInAir(jet, routeState);
        jet.havsıra = airfield::kNone;
        return jet;
    }

    /// In the air, with a calmer stick for aiming.
    F16& playersFighter(int routeState) const {
        F16& jet = playersJetInAir(routeState);
        jet.Manevragucu = 1;
        lighten(jet);
        return jet;
    }

    // The enemy is of the type that the player does not fly; the steps in jet_levels.cpp rely on
    // this when they look for it by name.
    F16& enemyJet(int routeState) const {
        F16& jet = build(otherType(type_));
        jet.team = teams::kRed;
        jet.Autopilot = true;
        jet.Activate = JetControl::Unmanned;
        // Only the jet that the pilot sits in finds this out for itself; without it the enemy sinks.
        jet.AirBorned = 1;
        startInAir(jet, routeState);
        jet.havsıra = airfield::kApproachStart;
        lighten(jet);
        return jet;
    }

    // Speed and gaz belong to the jet, but setThrottle acts on the controller. With two jets in
    // the air it is called twice, with the same value, so the order in which they are built does
    // not matter to it.
    void startInAir(F16& jet, int routeState) const {
        jet.Passtart = true;
        jet.thv = jet.gaz = 300;
        jet.gear = kGearUp;
        jet.navsıra = routeState;
        setThrottle(missions_, 400);
    }

    // Stores the anchor's path, team first, as in "<team>/pistbasi02". The level steps look it up
    // later to hold the jet's attitude, or to put it back on the runway while the engine is cold.
    // Jets placed with place alone do not get this path.
    void startAt(F16& jet, const std::string& anchor) const {
        jet.baslamakonumu = missions_.team + "/" + anchor;
        place(jet, anchor, anchor);
    }

    // Position and rotation may come from different anchors, so a jet can stand at one point and
    // take its heading from another.
    void place(F16& jet, const std::string& positionOf, const std::string& rotationOf) const {
        jet.object().setPosition(teamAnchor(missions_, positionOf).position());
        jet.object().setRotation(teamAnchor(missions_, rotationOf).rotation());
    }

    static void lighten(F16& jet) {
        RigidBody& body = jet.object().get<RigidBody>();
        body.centerOfMass = Vec3(0);
        body.mass = 200;
        body.angularDrag = 1;
        body.drag = 0.01f;
    }

    // Goes from `first` to 14, both included. With 2 it covers 13 stations, from "pilon/p2/AIM"
    // and "pilon/p2/AGM" up to those of p14.
    static void stripStations(F16& jet, int first) {
        constexpr int kLast = 14;
        for (int station = first; station <= kLast; ++station) {
            for (const char* missile : {"/AIM", "/AGM"}) {
                jet.scene().destroy(jet.object().child("pilon/p" + std::to_string(station) + missile));
            }
        }
    }

    void switchDesignationBoxes() const {
        // The colliders are switched on again for the other levels, not just off for these two, so
        // the result does not depend on the level played before.
        const bool solid = missions_.Gamelevel != 8 && missions_.Gamelevel != 16;
        for (const Ref<Object>& box : missions_.scene().findTagged(tags::kJetBox)) {
            if (box->name() == names::kAirDesignationBox) box->get<BoxCollider>().setEnabled(solid);
        }
    }

    Oyuncontrol& missions_;
    JetType type_;
};

}  // namespace

void Oyuncontrol::F16hazirla() {
    JetSetUp(*this, JetType::F16).run();
}

void Oyuncontrol::Su27hazirla() {
    JetSetUp(*this, JetType::Su27).run();
}

}  // namespace game
