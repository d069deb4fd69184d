/*
 * Aims guns and carries out what their rounds do. In each step Taretsc sets its ranges, picks a
 * target, turns toward it and counts time in sayac until ates() fires and sets the count back to
 * 0. The shot is a copy of mermiprefab that then runs by itself as a TaretMermi: the base class
 * calls its fire() in the first step and impact() when the ray meets something. The damage goes to
 * the whole object around the part that was hit.
 */
#include "game/combat/turret.h"

#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "game/combat/effects.h"
#include "game/combat/truck.h"
#include "game/shared/names.h"

namespace game {
namespace {

/// How far a ground turret sees a pilot in a vehicle, and one on foot.
constexpr float kSightSeated = 2500, kSightOnFoot = 400;

/// The crash trigger, a wing or the rotor.
bool isAircraftPart(const Object& object) {
    const std::string& name = object.name();
    return contains(name, "eshtrig") || contains(name, "anatcol") || contains(name, "rotor");
}

/// The numbered trucks, which leaves out the enemy's.
bool isConvoyTruck(const Object& truck) {
    constexpr std::string_view kPrefix = "Truck-";
    const std::string_view name = truck.name();
    // 0 stands for no number, so a different prefix or an unreadable number fails the range test
    // below.
    const int number = name.starts_with(kPrefix) ? parseInt(name.substr(kPrefix.size())).value_or(0) : 0;
    return number >= 1 && number <= 19;
}

}  // namespace

void Taretsc::describe(Fields& fields) {
    fields.add("Oyuncu", Oyuncu);
    fields.add("hedef", hedef);
    fields.add("sayac", sayac);
    fields.add("Bakmesafe", Bakmesafe);
    fields.add("Ateşmesafe", Ateşmesafe);
    fields.add("mermiprefab", mermiprefab);
}

void Taretsc::physicsStep() {
    if (!Oyuncu) Oyuncu = find(names::kPilot);
    if (!Oyuncu) return;
    const bool againstAircraft = antiAircraft();
    // With the pilot seated, a ground turret follows within 2500 and fires within 625, an
    // anti-aircraft gun within 25000 and 12500. On foot the pairs are 400 and 100, and 4000 and
    // 2000. The pilot's state sets the range even when the target is a truck.
    Bakmesafe = (Oyuncu->parent() ? kSightSeated : kSightOnFoot) * (againstAircraft ? 10.0f : 1.0f);
    Ateşmesafe = Bakmesafe * (againstAircraft ? 0.5f : 0.25f);
    hedef = againstAircraft ? *Oyuncu : nearestGroundTarget();

    const float distance = object().distanceTo(*hedef);
    if (distance >= Bakmesafe) return;
    // Turning comes before taking aim, because takeAimAtAircraft() casts its ray along the
    // direction the gun now faces.
    object().lookAt(hedef->position());
    if (!againstAircraft) jitter(object());
    if (distance >= Ateşmesafe) return;
    if (againstAircraft ? takeAimAtAircraft() : takeAimAtGround()) ates();
}

bool Taretsc::antiAircraft() const {
    const Object* mount = object().parentOrNull();
    return mount && contains(mount->name(), "ucaksavar");
}

Object& Taretsc::nearestGroundTarget() const {
    Object* nearest = nullptr;
    const auto consider = [&](Object& target) {
        // A tie keeps the earlier candidate, so a truck wins over a pilot who is just as near.
        if (!nearest || object().distanceTo(target) < object().distanceTo(*nearest)) nearest = &target;
    };
    for (const Truck* truck : scene().all<Truck>()) {
        if (isConvoyTruck(truck->object())) consider(truck->object());
    }
    // Considered without a condition, so nearest is not null at the return even when there are no
    // trucks.
    consider(*Oyuncu);
    return *nearest;
}

bool Taretsc::takeAimAtGround() {
    sayac += kStep;
    return sayac > 0.6f;
}

bool Taretsc::takeAimAtAircraft() {
    const std::optional<RayHit> seen = engine().physics().raycast(object().position(), object().forward());
    if (!seen) return false;
    // A designation box would shield the aircraft inside it.
    if (contains(seen->object().name(), names::kHarmless)) seen->object().setLocalScale(0);
    // Steps in which the ray meets something else leave sayac as it is, so a broken view delays
    // the shot without starting the count anew.
    if (isAircraftPart(seen->object())) sayac += kStep;
    return sayac > 0.06f;
}

void Taretsc::jitter(Object& aimed) {
    aimed.turn(engine().random().between(-0.05f, 0.05f), 0, 0);
}

void Taretsc::ates() {
    sayac = 0;
    Object& muzzle = *object().child("namlu/ucu");
    Object& round = scene().copy(*mermiprefab, &muzzle);
    round.setName(object().name() + "_Taretmermi");
    round.setPosition(muzzle.position());
    // Aims from the muzzle itself, so the jitter given to a ground turret shifts only the point
    // where its round starts. An anti-aircraft round gets its jitter after this line, which would
    // otherwise undo it.
    round.lookAt(hedef->position());
    if (antiAircraft()) jitter(round);
    round.setLocalScale(round.localScale() * (antiAircraft() ? 10.0f : 500.0f));

    TaretMermi& projectile = round.get<TaretMermi>();
    projectile.Arac = object();
    projectile.Aus1->volume = explosionVolume(engine());
    projectile.Aus1->playOnce(projectile.gelensesim);
    log::debug(object().parent()->name() + " " + hedef->name());
}

void TaretMermi::fire() {
    if (pilot_->parent()) return playAnew(*Aus1, gelensesim);
    // The factor is 1 at 160 units from the pilot and a half at 320. For a seated pilot the volume
    // stays as ates() set it.
    Aus1->volume = 160 / distanceToPilot(object()) * explosionVolume(engine());
    playAnew(*Aus1, sesim);
}

void TaretMermi::impact(const RayHit& hit) {
    raiseDust(hit.point);
    Object& victim = victimOf(hit.object());
    log::debug(object().name() + " hit " + hit.object().name() + " of " + victim.name());
    if (layers::indestructible(victim.layer())) {
        endFlight();
    } else if (contains(victim.name(), names::kPilot)) {
        // fly() and physicsStep() check deleted() after impact() and return without touching the
        // round again.
        scene().destroy(object());
    } else if (!crashAircraft(victim) && !victim.child("paat")) {
        explodeAt(*paat, &victim, hit.point).setName("patla");
    }
}

/// What a hit on `part` destroys: the ancestor that stands directly in the world, in a team's group, or by
/// itself. In the first two cases the round's flight is over.
Object& TaretMermi::victimOf(Object& part) {
    Object* whole = &part;
    // From a wing directly under a jet in the world root, one climb reaches the jet, and its
    // parent's name ends the search. After eight climbs the ancestor reached so far is taken.
    for (int climbs = 0; climbs < 8 && whole->parent(); ++climbs) {
        const std::string& above = whole->parent()->name();
        if (contains(above, names::kWorldRoot) || contains(above, teams::kRed) ||
            contains(above, teams::kBlue)) {
            // Puts the clock at 1.8, past spentFrom at 0.6, so the round goes as soon as it is
            // silent.
            endFlight();
            break;
        }
        whole = whole->parentOrNull();
    }
    return *whole;
}

}  // namespace game
