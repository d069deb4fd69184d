// The lamps that tell the pilot he has been locked: the alarm of both types, and the Su-27's ring of
// bearings.

#include "engine/engine.h"
#include "engine/render/light.h"
#include "game/aircraft/jet/steps.h"

namespace game {

namespace {

/// A pair of lamps, and the angles off the nose between which one of them is lit. Neighbours overlap.
struct Sector {
    const char* left;
    const char* right;
    float from, to;
};
constexpr Sector kSectors[] = {
    {"L10", "R10", 10, 20},  {"L30", "R30", 20, 45},     {"L50", "R50", 40, 65},
    {"L90", "R90", 60, 130}, {"L120", "R120", 120, 170},
};
constexpr Sector kFront = kSectors[0];
constexpr float kLampOn = 5;
/// A threat within this height of the jet counts as level with it.
constexpr float kLevelBand = 500;

void setLamp(const Object& ring, const char* name, float intensity) {
    ring.child(name)->get<Light>().intensity = intensity;
}

void showHeightOf(F16& jet, const Object& threat) {
    const float above = threat.position().y - jet.object().position().y;
    jet.part("ustalarm").setLocalScale(above > -kLevelBand ? 6 : 0, 2, 2);
    jet.part("altalarm").setLocalScale(above < kLevelBand ? 6 : 0, 2, 2);
}

void showBearingOf(F16& jet, const Object& ring, const Object& threat) {
    const float angle = jet.angleOffNose(threat.position());
    const bool onTheLeft = jet.Leftobj->distanceTo(threat) < jet.object().distanceTo(threat);
    for (const Sector& sector : kSectors) {
        if (angle > sector.from && angle < sector.to)
            setLamp(ring, onTheLeft ? sector.left : sector.right, kLampOn);
    }
    if (angle < kFront.from) {
        setLamp(ring, kFront.left, kLampOn);
        setLamp(ring, kFront.right, kLampOn);
    }
}

}  // namespace

/// Steady while locked, blinking while a missile is coming.
void showLockAlarm(F16& jet) {
    const bool missileComing = static_cast<bool>(jet.misilekilit);
    if (missileComing) jet.kilitsescal = true;
    const bool on = missileComing ? jet.engine().clock().wallSecond() % 2 == 0 : jet.kilitsescal;

    Object& lamp = jet.part("kilitalarm");
    auto& glow = lamp.child("klig")->get<Light>();
    if (jet.isSu27()) {
        lamp.setLocalScale(on ? 6 : 0, 1, on || missileComing ? 4 : 1);
        glow.intensity = on && missileComing ? 50 : 0;
    } else {
        lamp.setLocalScale(on ? 1 : 0);
        glow.intensity = on ? 100 : 0;
    }
    if (!jet.kilitaldim) jet.kilitsescal = false;
}

void showThreatBearings(F16& jet) {
    const Object& ring = jet.part("konsol/konsoldikeytextureplane");
    for (const Sector& sector : kSectors) {
        setLamp(ring, sector.left, 0);
        setLamp(ring, sector.right, 0);
    }
    if (!jet.holdsPilot() || !jet.kilitaldim) return;
    for (const F16* other : jet.scene().all<F16>()) {
        if (other == &jet || other->Targetname != jet.name()) continue;
        showHeightOf(jet, other->object());
        showBearingOf(jet, ring, other->object());
    }
}

}  // namespace game
