#include "game/combat/missile.h"

#include <cmath>

#include "engine/audio/sound_source.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/render/text3d.h"
#include "engine/scene/fields.h"
#include "game/aircraft/helicopter/helicopter.h"
#include "game/aircraft/jet/jet.h"
#include "game/combat/decoy.h"
#include "game/combat/effects.h"
#include "game/combat/explosion.h"
#include "game/missions/mission_controller.h"
#include "game/pilot/world_effects.h"
#include "game/shared/names.h"

namespace game {
namespace {

/// On the missile's clock: the motor lights in between the first two, and homing starts after the third.
constexpr float kIgnitionFrom = 0.04f, kIgnitionUntil = 0.1f, kHomingFrom = 0.16f;

/// From the launcher: nearer than this the missile still rides with it, and drops away below it.
constexpr float kClearOfLauncher = 100;
constexpr float kDecoyReach = 200;
constexpr float kFuseReach = 50;
/// From the target: nearer than this the missile slows down, so that it cannot jump over the fuse's reach.
constexpr float kFinalApproach = 600;
constexpr float kSeekerRange = 500000;

/// What a hit on `part` destroys: the ancestor that stands directly in the world or in one of its groups.
Object& wholeOf(Object& part) {
    Object* whole = &part;
    for (int climbs = 0; climbs < 5 && whole->parent(); ++climbs) {
        const std::string& above = whole->parent()->name();
        if (above == names::kWorldRoot || above == teams::kBlue || above == teams::kRed ||
            above == names::kCanyon)
            break;
        whole = whole->parentOrNull();
    }
    return *whole;
}

}  // namespace

void Misilesc::describe(Fields& fields) {
    fields.add("Activate", Activate);
    fields.add("Eactivate", Eactivate);
    fields.add("FPSVucut", FPSVucut);
    fields.add("misilenumber", misilenumber);
    fields.add("Arac", Arac);
    fields.add("Targetobj", Targetobj);
    fields.add("td_carpmayacaksin", td_carpmayacaksin);
    fields.add("speed", speed);
    fields.add("Maxspeed", Maxspeed);
    fields.add("zaman", zaman);
    fields.add("lifetime", lifetime);
    fields.add("firstvec", firstvec);
    fields.add("eskiDistance", eskiDistance);
    fields.add("misilsmoke", misilsmoke);
    fields.add("paat", paat);
    fields.add("Raygoz", Raygoz);
    fields.add("gosterici", gosterici);
    fields.add("Aus1", Aus1);
    fields.add("sesim", sesim);
}

void Misilesc::start() {
    FPSVucut = find(names::kPilot);
    if (!gosterici) gosterici = object().child("gösterici");
    gosterici->setLocalScale(0);
}

void Misilesc::launch(Object& launcher, const Ref<Object>& target) {
    Arac = launcher;
    Targetobj = target;
    Activate = true;
}

void Misilesc::lateFrame() {
    if (!Activate) return;
    if (!Eactivate) showTeam();
    if (speed > 0 && outlived()) return vanish();
    if (!Targetobj) {
        if (Arac && Arac->tag() == tags::kJet) Arac->get<F16>().Targetname.clear();
        return vanish();
    }
    if (contains(Targetobj->name(), tags::kDecoy)) return burstOn(*Targetobj);
    if (!Arac) return;

    if (speed == 0) arm();
    fly();
    if (!deleted()) showIndicator();
}

Vec3 Misilesc::worldOrigin() const {
    return find(names::kWorldRoot)->position();
}

void Misilesc::showTeam() {
    Eactivate = true;
    const std::string& team = Arac->tag() == tags::kJet ? Arac->get<F16>().team : Arac->get<Ah64D>().team;
    if (team == teams::kBlue) gosterici->get<Text3D>().color = colors::kBlue;
    if (team == teams::kRed) gosterici->get<Text3D>().color = colors::kRed;
}

bool Misilesc::outlived() {
    if (zaman < lifetime) zaman += 0.5f * kStep;
    return !Targetobj || zaman >= lifetime;
}

/// Takes the launcher's speed and the name by which others know a missile in flight.
void Misilesc::arm() {
    constexpr float kFastJet = 600;

    td_carpmayacaksin =
        Targetobj->child(seeksAircraft() ? names::kAirDesignationBox : names::kGroundDesignationBox);
    if (!Raygoz) Raygoz = object().child("Raygoz");
    const bool fromJet = Arac->tag() == tags::kJet;
    const float launcherSpeed = fromJet ? Arac->get<F16>().speed : Arac->get<Ah64D>().speed;
    speed = launcherSpeed / 100 + 1;
    if (fromJet && launcherSpeed > kFastJet) object().move(0, 0, 5 * speed);
    if (F16* jet = Targetobj->tryGet<F16>()) jet->atesses = true;
    object().setName(object().name() + "_" + Arac->name());
}

void Misilesc::fly() {
    if (F16* jet = Targetobj->tryGet<F16>(); jet && seeksAircraft()) jet->misilekilit = object();
    zaman += kStep;
    if (zaman > kIgnitionFrom && zaman < kIgnitionUntil) {
        ignite();
        if (!Aus1->isPlaying()) playAnew(*Aus1, sesim);
        zaman = kHomingFrom;
    } else if (zaman > kHomingFrom) {
        home();
    }
}

/// Aims straight ahead and starts a trail.
void Misilesc::ignite() {
    firstvec = object().position() + 5000.0f * object().forward() - worldOrigin();
    Object& trail = scene().copy(*misilsmoke, &object());
    trail.get<ParticleSystem>().startLifetime = 20;
    trailInWorld(trail);
    trails_.emplace_back(trail);
}

void Misilesc::home() {
    if (std::fmod(zaman, 2.0f) == 0) ignite();
    if (fallForDecoy()) return;
    // A missile that sees nothing at all waits.
    if (const std::optional<RayHit> seen = lookAtTarget()) {
        if (object().distanceTo(*Arac) >= kClearOfLauncher) leaveStation();
        if (seen->distance < kFuseReach && strike(*seen)) return;
        if (object().distanceTo(seen->object()) < kSeekerRange) steer();
        object().move(0, 0, speed);
    }
    if (object().distanceTo(*Arac) < kClearOfLauncher) object().moveInWorld(-kUp);
}

bool Misilesc::fallForDecoy() {
    for (const Ref<Object>& decoy : scene().findTagged(tags::kDecoy)) {
        if (decoy->name() != decoyName(*Targetobj) || object().distanceTo(*decoy) >= kDecoyReach) continue;
        F16& jet = Targetobj->get<F16>();
        jet.misilekilit = nullptr;
        jet.AudioSource4->stop();
        Targetobj = decoy;
        // Its whole timeline, so that the burst is heard and seen.
        explodeAt(*paat, &*decoy, decoy->position());
        vanish();
        return true;
    }
    return false;
}

/// The explosion is set forward so that it takes the decoy away at once.
void Misilesc::burstOn(Object& decoy) {
    Paatsc& explosion = explodeAt(*paat, &decoy, decoy.position()).get<Paatsc>();
    explosion.yoket = explosion.theend - 0.06f;
    vanish();
}

std::optional<RayHit> Misilesc::lookAtTarget() {
    Raygoz->lookAt(Targetobj->position());
    return engine().physics().raycast(Raygoz->position(), Raygoz->forward());
}

void Misilesc::leaveStation() {
    Object& world = *find(names::kWorldRoot);
    if (object().parentOrNull() == &world) return;
    object().setParent(world);
    if (Arac->tag() == tags::kJet) Arac->get<F16>().Misileeksi(misilenumber);
}

/// Whether the missile has spent itself on what it sees. It flies on through scenery and past its launcher.
bool Misilesc::strike(const RayHit& hit) {
    if (hit.object().isWithin(*Arac)) return false;
    Object& victim = wholeOf(hit.object());
    if (layers::indestructible(victim.layer())) {
        explodeAt(*paat, nullptr, hit.point);
        return false;
    }
    if (victim.tag() == tags::kJet) victim.get<F16>().carptin += kStep;
    explodeAt(*paat, &victim, burstPoint(hit, victim));
    if (td_carpmayacaksin) td_carpmayacaksin->setLocalScale(0);
    missionsOf(*this).killing = victim.name();
    if (Targetobj->tag() == tags::kJet) Targetobj->get<F16>().atesses = false;
    vanish();
    return true;
}

void Misilesc::steer() {
    const Vec3 origin = worldOrigin();
    firstvec += (Targetobj->position() - origin - firstvec) / 10.0f;
    object().lookAt(firstvec + origin);
    eskiDistance = object().distanceTo(*Targetobj);
    if (eskiDistance < kFinalApproach) {
        speed = eskiDistance / 10 + 2;
    } else if (speed < Maxspeed + 100) {
        speed += 2 * kStep * speed;
    }
}

/// The mark keeps its size on the screen, and gives way when the missile itself or its target is near.
void Misilesc::showIndicator() {
    const float distance = distanceToPilot(*gosterici);
    const bool far = distance > 300;
    if (far) gosterici->lookAt(FPSVucut->position());
    gosterici->setLocalScale(far && object().distanceTo(*Targetobj) >= 200 ? distance / 2 : 0);
    Aus1->volume = 2 * explosionVolume(engine()) / (0.01f * (far ? distance / 2 : distance));
}

/// Deletes the missile and leaves its smoke to fade.
void Misilesc::vanish() {
    for (const Ref<Object>& trail : trails_) {
        trail->setParent(*find(names::kWorldRoot));
        trail->get<ParticleSystem>().startSize = 0;
        trail->get<smokekill>().setEnabled(true);
        scene().destroy(trail->child("flame"));
    }
    scene().destroy(object());
}

}  // namespace game
