/*
 * Turns the canyon markers and the signs over aircraft and targets towards the pilot, and counts
 * the markers off as he passes or hits them. Checkpoints are found by distance in each late frame,
 * while a target counts when Destro() is called. The remaining numbers live in the mission
 * controller, which this code only lowers. A marker's scale doubles as its state: 0 means that it
 * has counted, until the set-up of a canyon level enlarges it again.
 */
#include "game/missions/markers.h"

#include "engine/audio/sound_source.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/store/store.h"
#include "game/aircraft/helicopter/helicopter.h"
#include "game/aircraft/jet/jet.h"
#include "game/missions/mission_controller.h"
#include "game/pilot/pilot.h"
#include "game/shared/names.h"

namespace game {
namespace {

/// Nearer than this a marker stops turning and an indicator vanishes.
constexpr float kTooNear = 50;
constexpr float kCheckpointReach = 100;
constexpr float kIndicatorRange = 20000;
constexpr char kRing[] = "gösterici";

// The volume is read from the store for each sound, so a changed setting applies from the next one
// on.
void play(const Fpscontrolsc& pilot, const std::shared_ptr<SoundClip>& clip) {
    pilot.Ausgeneral->volume = pilot.engine().store().getFloat(keys::kHelmetVolume);
    pilot.Ausgeneral->playOnce(clip);
}

}  // namespace

void chkgosterici::describe(Fields& fields) {
    fields.add("carptin", carptin);
}

void chkgosterici::lateFrame() {
    const Fpscontrolsc& pilot = pilotOf(*this);
    Object& marker = object();
    const float distance = marker.distanceTo(pilot.object());
    facePilot(pilot.object(), distance);

    Oyuncontrol& missions = missionsOf(*this);
    const bool checkpoints = missions.exercise() == Exercise::CanyonCheckpoints;
    // The scale test makes a checkpoint count once, although the pilot stays within reach for many
    // frames. Counting down from 8, the seventh checkpoint leaves 1 and gets the finish sound.
    if (checkpoints && distance <= kCheckpointReach && marker.localScale().x > 0.1f) {
        play(pilot, --missions.checkpoint == 1 ? pilot.chkfinishsound : pilot.chksound);
        marker.setLocalScale(0);
    }
    const bool noneCounted =
        checkpoints ? missions.checkpoint == kCanyonCheckpoints
                    : missions.exercise() == Exercise::CanyonTargets && missions.hedefpoint == kCanyonTargets;
    // While the count is still full, the ring gets its size back, which undoes the flattening by
    // Destro() in an earlier run.
    if (noneCounted) marker.child(kRing)->setLocalScale(3);
}

// A marker on a crashed aircraft stops turning. One without a tagged carrier keeps the flag it
// had, 0 by default.
void chkgosterici::facePilot(const Object& pilot, float distance) {
    if (const Object* const carrier = object().parentOrNull()) {
        if (carrier->tag() == tags::kJet) carptin = carrier->get<F16>().carptin;
        if (carrier->tag() == tags::kHelicopter) carptin = carrier->get<Ah64D>().carptin;
    }
    if (distance > kTooNear && carptin == 0) object().lookAt(pilot.position());
}

// A marker that is already hidden is ignored, so a second hit on the same target does not lower
// the count again.
void chkgosterici::Destro() {
    if (!find(names::kMissionController) || !shown(object())) return;
    const Fpscontrolsc& pilot = pilotOf(*this);
    play(pilot, --missionsOf(*this).hedefpoint == 1 ? pilot.hedeffinishsound : pilot.hedefsound);
    object().child(kRing)->setLocalScale(0, 3, 3);
    object().setLocalScale(0);
}

void Gosterici::describe(Fields& fields) {
    fields.add("carptin", carptin);
    fields.add("dist", dist);
}

void Gosterici::lateFrame() {
    const Object& pilot = *find(names::kPilot);
    Object& indicator = object();
    const Object& owner = *indicator.parent();
    dist = indicator.distanceTo(pilot);
    // Hidden for the aircraft the pilot sits in, when too near or too far, and after a crash.
    // `dist` then holds the full distance, not half of it.
    if (pilot.parentOrNull() == &owner || dist <= kTooNear || dist >= kIndicatorRange || carptin != 0) {
        return indicator.setLocalScale(0);
    }
    // At a distance of 4000 the sign over an aircraft gets the size 2000. Owners with "tank" or
    // "hedef" in their name get a fixed size instead, and "tank" is tested first.
    dist *= 0.5f;
    indicator.lookAt(pilot.position());
    indicator.setLocalScale(contains(owner.name(), "tank")    ? 300
                            : contains(owner.name(), "hedef") ? 10
                                                              : dist);
}

}  // namespace game
