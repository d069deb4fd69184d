#include "game/combat/gun_round.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/render/text3d.h"
#include "engine/scene/fields.h"
#include "game/aircraft/helicopter/helicopter.h"
#include "game/aircraft/jet/jet.h"
#include "game/combat/effects.h"
#include "game/missions/markers.h"
#include "game/missions/mission_controller.h"
#include "game/shared/names.h"

namespace game {
namespace {

bool isGroup(const Object& object) {
    const std::string& name = object.name();
    return contains(name, teams::kRed) || contains(name, teams::kBlue) || contains(name, names::kCanyon);
}

/// 12 for the bull's-eye, else 10 less the whole units from the middle.
void showScore(const Object& board, Vec3 point) {
    const int ring = static_cast<int>(glm::distance(board.position(), point));
    board.child("gösterici/target/cube/text")->get<Text3D>().text =
        std::to_string(ring == 0 ? 12 : 10 - ring);
}

}  // namespace

std::string roundName(const Object& shooter) {
    return shooter.name() + "_Ucakmermi";
}

Object& fireRound(const Object& roundTemplate, Object& shooter, Object& muzzle) {
    Object& round = shooter.scene().copy(roundTemplate, &muzzle);
    round.setName(roundName(shooter));
    round.get<Ucakmermi>().Arac = shooter;
    round.placeAt(muzzle);
    return round;
}

void Ucakmermi::describe(Fields& fields) {
    Projectile::describe(fields);
    fields.add("mermiyarasi", mermiyarasi);
}

void Ucakmermi::fire() {
    shooterName_ = Arac->name();
    Aus1->volume = 4 / distanceToPilot(object()) * explosionVolume(engine());
    playAnew(*Aus1, sesim);
    const Ref<Object> vehicle = pilot_->parent();
    if (vehicle && vehicle != Arac) Aus1->playOnce(gelensesim);
    if (vehicle && speed == 0) leaveCannon();
}

/// Takes its speed from the aircraft.
void Ucakmermi::leaveCannon() {
    if (const F16* jet = Arac->tryGet<F16>()) {
        speed = (jet->speed < 2 ? jet->speed : jet->speed / 500) + 20;
        setMuzzleFlash(0.2f);
    } else if (const Ah64D* helicopter = Arac->tryGet<Ah64D>()) {
        speed = helicopter->spd < 0.1f ? 2 * helicopter->spd + 5 : 80 + 0.2f * helicopter->speed;
    }
}

void Ucakmermi::setMuzzleFlash(float size) {
    flashLit_ = size > 0;
    for (const char* path : {"gun/Afterburner", "gun/Afterburner/Glow"})
        Arac->child(path)->get<ParticleSystem>().startSize = size;
}

void Ucakmermi::fly() {
    if (flashLit_ && Arac) setMuzzleFlash(0);
    Projectile::fly();
}

bool Ucakmermi::hits(const RayHit& hit) const {
    const bool own = contains(hit.object().name(), shooterName_) || (Arac && hit.object().isWithin(*Arac));
    return !own && hit.distance < 1000 + 10 * speed;
}

void Ucakmermi::impact(const RayHit& hit) {
    raiseDust(hit.point).setLocalScale(0.2f);
    leaveHole(hit);
    if (Object* victim = victimOf(hit.object())) damage(*victim, hit);
}

void Ucakmermi::leaveHole(const RayHit& hit) {
    Object& surface = hit.object();
    const bool onBoard = surface.name() == "hedef";
    Object& hole = scene().copy(*mermiyarasi, &surface);
    hole.setPosition(hit.point);
    hole.setLocalScale(hole.localScale() / surface.localScale() * Vec3(0.1f, 0.15f, 0.15f) *
                       (onBoard ? 2.0f : 1.0f));
    hole.child("1")->setLocalScale(0);
    if (onBoard) showScore(surface, hit.point);
    if (surface.name() == "monitor") surface.setLocalScale(0);
}

/// What a hit on `part` destroys: the ancestor that stands directly in the world, in one of its groups, or by
/// itself. If that is something of the shooter's, the round deletes itself and there is none.
Object* Ucakmermi::victimOf(Object& part) {
    if (contains(part.name(), names::kTargetMarker)) return &part;
    Object* whole = &part;
    for (int climbs = 0; climbs < 5 && whole->parent() && !isGroup(*whole->parent()); ++climbs) {
        Object& above = *whole->parent();
        if (above.name() == names::kWorldRoot) {
            if (Arac && Arac->tag() == tags::kJet) Arac->get<F16>().Targetname.clear();
            break;
        }
        if (above.parent() && contains(above.parent()->name(), shooterName_)) {
            scene().destroy(object());
            return nullptr;
        }
        whole = &above;
    }
    return whole;
}

void Ucakmermi::damage(Object& victim, const RayHit& hit) {
    const bool unharmed = layers::indestructible(victim.layer()) || pilot_ == &victim;
    if (unharmed || fromRifle()) endFlight();
    if (unharmed) return;

    if (victim.tag() == tags::kJet) {
        // It goes down as after a missile, and the kill counts at once.
        victim.get<F16>().carptin += kStep;
        missionsOf(*this).killing = victim.name();
    } else if (!victim.parent()) {
        // Only the aircraft that the player flies stands outside the world.
        crashAircraft(victim);
    }
    const bool scoresOnly = missionsOf(*this).exercise() == Exercise::CanyonTargets;
    // The canyon's markers serve every later flight through it: a hit on one only ever counts.
    const bool onMarker = contains(victim.name(), names::kTargetMarker);
    explodeAt(*paat, scoresOnly || onMarker ? nullptr : &victim, burstPoint(hit, victim));
    if (auto* marker = hit.object().tryGet<chkgosterici>(); marker && scoresOnly) marker->Destro();
}

}  // namespace game
