// From the cursor on the radar picture to the cue to fire: designation boxes, the lock and the target ring.

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/text3d.h"
#include "engine/ui/slider.h"
#include "game/aircraft/jet/steps.h"
#include "game/missions/mission_controller.h"
#include "game/shared/names.h"

namespace game {

namespace {

/// World units per press.
constexpr float kCursorStep = 200;
constexpr float kMissileRange = 20000;

/// Calls `visit` for each designation box that has this tag and name.
template <class Visit>
void forEachBox(const F16& jet, const char* tag, const char* name, Visit visit) {
    for (const auto& box : jet.scene().findTagged(tag)) {
        if (box->name() == name) visit(*box);
    }
}

void scaleBoxes(const F16& jet, const char* tag, const char* name, Vec3 scale) {
    forEachBox(jet, tag, name, [&](Object& box) { box.setLocalScale(scale); });
}

// Tags are matched by substring, so a longer tag that contains one of these also counts. Every
// mode other than AirToGround, including Navigation, accepts jets and helicopters.
bool designatable(const Object& box, RadarMode mode) {
    if (mode == RadarMode::AirToGround) return contains(box.tag(), tags::kGroundBox);
    return contains(box.tag(), tags::kJetBox) || contains(box.tag(), tags::kHelicopterBox);
}

void scaleRadarMarks(const Object& target, float scale) {
    for (const char* name : {"bvrHudDusman", "bvrHudDost"}) {
        if (const auto mark = target.child(name)) mark->setLocalScale(scale);
    }
}

/// The ring keeps its size in the view, and pulses once the target is in range.
void showRing(F16& jet, const Object& target) {
    const float distance = jet.object().distanceTo(target);
    const auto& zoom = jet.find(names::kZoom)->get<Slider>();
    // Grows with distance and shrinks as the zoom slider drops below its maximum. At distance 3000
    // a slider at maximum gives 4, and one 80 below it gives 2.
    const float size = distance / 3000 * (4 - (zoom.max - zoom.value()) / 40);
    jet.find("Thalkasi")->setLocalScale(size);

    Object& ring = *jet.find("Targethalka");
    ring.setPosition(target.position());
    ring.lookAt(jet.object().position());
    // The lift comes after lookAt, so the ring keeps the facing worked out from the target's own
    // position. With a size of 4 it is raised by 80.
    ring.moveInWorld(kUp * 20.0f * size);
    const bool pulse = distance < kMissileRange && jet.stimer > 0 && jet.stimer < 0.1f;
    // At distance 2000 the scale is 0.5, doubled to 1 during a pulse. A distance of zero gives
    // scale 0 instead of a division by zero.
    ring.setLocalScale(distance > 0 ? (pulse ? 2000 : 1000) / distance : 0);
    // The pulse covers the first 0.1 of a cycle that restarts just after 0.22, so the ring is
    // large for a little under half the time. A timer that ran on while nothing was locked is
    // brought back here.
    if (jet.stimer > 0.22f) jet.stimer = 0;

    scaleRadarMarks(target, 0);
    drawLineTo(jet, target.position(), {200, 200, 300 * distance});
}

void hideRing(F16& jet) {
    jet.find("Thalkasi")->setLocalScale(0);
    jet.find("Targethalka")->setLocalScale(0);
    if (jet.oldTargetname.empty()) return;
    // Gives the released target back the radar marks that showRing hid. A target that has since
    // gone is not found and is passed over; clearing the name afterwards keeps the marks from
    // being restored again on later steps.
    if (const auto released = jet.find(jet.oldTargetname)) scaleRadarMarks(*released, 1);
    jet.oldTargetname = "";
}

/// Takes the loaded station with the lowest number. Without one the last choice stays.
void selectMissile(F16& jet, int firstStation, int lastStation) {
    for (int station = firstStation; station <= lastStation; ++station) {
        if (!stationLoaded(jet, station)) continue;
        // For a jet named J with its lowest loaded air-to-air station at 3, this gives
        // J/pilon/p3/AIM.
        jet.misilename = missilePath(jet, station);
        return;
    }
}

void cueAirToAir(F16& jet, const Object& target, Object& cue) {
    selectMissile(jet, stations::kFirstAirToAir, stations::kLastAirToAir);
    if (jet.object().distanceTo(target) >= kMissileRange) {
        cue.setLocalScale(0);
    } else if (!jet.misilename.empty() && !gunsOnly(jet)) {
        // Both limits are strict: a target 59 degrees off the nose shows the cue and one at 60
        // hides it, just as a distance of exactly kMissileRange does. With no missile chosen, or
        // in a guns-only exercise, the cue keeps its scale.
        cue.setLocalScale(jet.angleOffNose(target.position()) < kAttackCone ? 1 : 0);
    }
}

void cueAirToGround(F16& jet, const Object& target, Object& cue) {
    selectMissile(jet, stations::kFirstAirToGround, stations::kLastAirToGround);
    if (jet.misilename.empty()) return;
    if (jet.object().distanceTo(target) >= kMissileRange ||
        jet.angleOffNose(target.position()) >= kAttackCone) {
        cue.setLocalScale(0);
    } else if (const Object* seen = sightToward(jet, target)) {
        // The ray may strike a collider on a direct child of the target, which counts as seeing
        // it. Anything else in the way, or no hit, leaves the cue as it was.
        if (seen == &target || seen->parentOrNull() == &target) cue.setLocalScale(1);
    }
}

void showWeaponButtons(F16& jet, const Ref<Object>& target) {
    // The two buttons exclude each other: locking is offered for a designated target while none is
    // locked, unlocking as soon as one is.
    jet.find("TLock")->setLocalScale(!target && !jet.Targetdesingname.empty() ? 1 : 0);
    jet.find("TUnlock")->setLocalScale(target ? 1 : 0);

    Object& cue = *jet.find("Firemisile");
    if (!target) {
        cue.setLocalScale(0);
    } else if (jet.radarmode == RadarMode::AirToAir) {
        cueAirToAir(jet, *target, cue);
    } else if (jet.radarmode == RadarMode::AirToGround) {
        cueAirToGround(jet, *target, cue);
    }
}

}  // namespace

void F16::tducakac() {
    forEachBox(*this, tags::kJetBox, names::kAirDesignationBox, [&](Object& box) {
        // A jet's box has to hang directly on its jet, because team and type are read from the
        // parent.
        const auto& owner = box.parent()->get<F16>();
        box.child("tdcizgi")->get<Text3D>().text = owner.team == team ? "═" : "─";
        box.setLocalScale(owner.isF16() ? 220000 : 300000, 200000, 10000);
    });
    scaleBoxes(*this, tags::kHelicopterBox, names::kAirDesignationBox, {550000, 400000, 20000});
    // Has to follow the loop, which opened this jet's own box along with the others.
    if (holdsPilot()) part(names::kAirDesignationBox).setLocalScale(0);
}

void F16::tducakkapat() {
    scaleBoxes(*this, tags::kJetBox, names::kAirDesignationBox, Vec3(0));
    scaleBoxes(*this, tags::kHelicopterBox, names::kAirDesignationBox, Vec3(0));
}

void F16::tdyerhedefac() {
    scaleBoxes(*this, tags::kGroundBox, names::kGroundDesignationBox, {60000, 10, 60000});
}

void F16::tdyerhedefkapat() {
    scaleBoxes(*this, tags::kGroundBox, names::kGroundDesignationBox, Vec3(0));
}

void F16::kilitledim() {
    const Ref<Object> locked = target();
    F16* other = locked ? locked->tryGet<F16>() : nullptr;
    // Leaves a mark on the locked jet, which its alarm and bearing lamps read. The first jet to
    // lock it stays recorded, as a later one does not replace it. Targets that are not jets are
    // left alone.
    if (other && !other->kilitaldim) other->kilitaldim = object();
}

bool gunsOnly(const F16& jet) {
    return jet.gc->exercise() == Exercise::GunKill;
}

// Turns the TargetRay part toward the target as a side effect, then casts along its forward axis,
// so the part's position decides where the line of sight begins.
const Object* sightToward(F16& jet, const Object& target) {
    Object& sight = jet.part("BurunR/TargetRay");
    sight.lookAt(target.position());
    const auto hit = jet.engine().physics().raycast(sight.position(), sight.forward());
    return hit ? &hit->object() : nullptr;
}

bool moveCursor(F16& jet, std::string_view command) {
    if (command != "^" && command != "v" && command != "<" && command != ">") return false;
    Object& cursor = *jet.find("TDCursor");
    const Vec3 at = cursor.localPosition();
    const float reach = jet.find("HudBVRcam")->get<Camera>().orthographicSize;
    // The limits scale with the radar camera's view: at an orthographicSize of 1500 the sideways
    // limits are 1000 either way. Each is tested before the move, so the last press may carry the
    // cursor past it. A press refused at the limit still returns true, since the command was the
    // cursor's.
    if (command == "^" && at.y > -1.4f * reach) cursor.move(0, kCursorStep, 0);
    if (command == "v" && at.y < reach / 5) cursor.move(0, -kCursorStep, 0);
    if (command == "<" && at.x < reach / 1.5f) cursor.move(kCursorStep, 0, 0);
    if (command == ">" && at.x > -reach / 1.5f) cursor.move(-kCursorStep, 0, 0);
    return true;
}

void designateTarget(F16& jet) {
    Object& lockPanel = *jet.find("TargetDesignUcaklockpanel");
    // While nothing is locked the panel is closed first and opened again only if the cursor is
    // over a valid box, so it follows the cursor. With a lock it is not closed here.
    if (jet.Targetname.empty()) lockPanel.setLocalScale(0, 1, 1);

    // The cast goes straight down from the cursor and meets a designation box, not the target
    // itself. The target is the box's parent, and the pilot's own jet is refused.
    const auto hit = jet.engine().physics().raycast(jet.find("TDCursor")->position(), -kUp);
    if (!hit || !designatable(hit->object(), jet.radarmode)) return;
    const Object* owner = hit->object().parentOrNull();
    if (!owner || owner == &jet.object()) return;
    jet.Targetdesingname = owner->name();
    jet.Targetdesingtagname = owner->tag();
    lockPanel.setLocalScale(1);
}

void showTarget(F16& jet) {
    const Ref<Object> target = jet.target();
    if (target) {
        showRing(jet, *target);
    } else {
        // The lock is held by name, so when that name no longer leads to an object it is cleared.
        // designateTarget takes the empty name to mean that nothing is locked.
        jet.Targetname = "";
    }
    if (jet.Activate != JetControl::Player) return;
    if (!target) hideRing(jet);
    showWeaponButtons(jet, target);
}

}  // namespace game
