// The AI pilot in a fight: decoys, the choice of a target, missiles, the gun, and the way back to the route.

#include "engine/engine.h"
#include "game/aircraft/jet/steps.h"
#include "game/combat/decoy.h"
#include "game/combat/gun_round.h"
#include "game/combat/missile.h"

namespace game {

namespace {

constexpr float kRadarRange = 100000;
/// With no more fuel than this a jet starts no attack.
constexpr float kFuelToFight = 200;
constexpr float kSecondsBetweenLaunches = 4;
/// The gun is used once no station above this one is loaded.
constexpr int kGunFromStation = 4;
constexpr float kGunMinRange = 200, kGunMaxRange = 800;
/// Each round drawn stands for this many.
constexpr int kRoundsPerShot = 19;

void beginAttack(F16& jet, const Object& enemy) {
    jet.Targetname = enemy.name();
    if (jet.navsıra < route::kAttack) jet.navsıraorj = jet.navsıra;
    jet.navsıra = route::kAttack;
}

void endAttack(F16& jet) {
    jet.navsıraorj = route::kNone;
    jet.Targetname = "";
}

/// Goes on from `point` to the first route point that lies further off than the one before it.
int pointToResumeAt(const F16& jet, int point) {
    for (; point < route::kLastPoint; ++point) {
        const Ref<Object> here = jet.routePoint(point), next = jet.routePoint(point + 1);
        if (!here || !next) break;
        if (jet.object().distanceTo(*next) > jet.object().distanceTo(*here)) return point + 1;
    }
    return point;
}

void resumeRoute(F16& jet) {
    jet.navsıra = jet.navsıraorj == route::kNone ? route::kFirstPoint : pointToResumeAt(jet, jet.navsıraorj);
    endAttack(jet);
}

void breakOff(F16& jet) {
    jet.navsıra = jet.navsıraorj;
    endAttack(jet);
}

/// Of several enemies ahead the youngest is taken.
void searchForEnemy(F16& jet) {
    if (jet.fuel <= kFuelToFight) return;
    const std::vector<F16*> jets = jet.scene().all<F16>();
    for (auto other = jets.rbegin(); other != jets.rend(); ++other) {
        if ((*other)->team == jet.team) continue;
        const Object& enemy = (*other)->object();
        if (jet.angleOffNose(enemy.position()) < kAttackCone &&
            jet.object().distanceTo(enemy) < kRadarRange && !exploding(enemy)) {
            return beginAttack(jet, enemy);
        }
    }
}

/// In a gun duel no station counts: the gun is armed while it has rounds.
void armGun(F16& jet) {
    if (jet.mermi < 1) return;
    jet.misilenumber = 0;
    jet.navsıra = route::kArmedAttack;
}

void armMissile(F16& jet) {
    if (gunsOnly(jet)) return armGun(jet);
    for (jet.misilenumber = stations::kLastAirToAir; jet.misilenumber > 0; --jet.misilenumber) {
        if (!stationLoaded(jet, jet.misilenumber)) continue;
        jet.misilename = missilePath(jet, jet.misilenumber);
        jet.navsıra = route::kArmedAttack;
        jet.Ateşlememesafe = static_cast<float>(4000 + jet.engine().random().wholeNumber(0, 10000));
        return;
    }
}

void goHomeToRearm(F16& jet) {
    headHome(jet, jet.navsıraorj);
    jet.thv = 3 * jet.kalkishizi;
    endAttack(jet);
}

/// The target's lock warning sounds while nothing is in the way.
void paintTarget(F16& jet, Object& target) {
    const Object* seen = sightToward(jet, target);
    if (!seen) return;
    const bool inSight = seen->isWithin(target);
    if (!inSight) jet.kilitsescal = false;
    if (F16* enemy = target.tryGet<F16>()) enemy->kilitsescal = inSight;
}

void fireGun(F16& jet, const Object& target) {
    Object& round = fireRound(*jet.mermiprefab, jet.object(), jet.part("gun"));
    // A round crosses its range within a step, so it is aimed at the target itself.
    round.lookAt(target.position() - target.up());
    round.setLocalScale(round.localScale() * (jet.isSu27() ? 500.0f : 10.0f));
    jet.mermi -= kRoundsPerShot;
}

void attackWithGun(F16& jet, const Object& target) {
    const float distance = jet.object().distanceTo(target);
    if (distance < kGunMinRange) jet.object().turn(-2, 0, 0);
    // Too low: the tail toward the target takes the jet away from it.
    if (jet.Altitude < 100) jet.object().lookAt(target.position());
    if (distance < kGunMinRange || distance >= kGunMaxRange) return;

    const float offNose = jet.angleOffNose(target.position());
    if (offNose < 20) fireGun(jet, target);
    if (offNose > 100) breakOff(jet);
}

void launchMissile(F16& jet, Object& target) {
    jet.kilitsescal = false;
    auto& missile = jet.station(jet.misilenumber).child("AIM")->get<Misilesc>();
    missile.Arac = jet.object();
    missile.Targetobj = target;
    if (gunsOnly(jet)) return;
    missile.Activate = true;
    missile.misilenumber = jet.misilenumber;
    jet.misilename = "";
    jet.Ateszamanisay = kStep;
}

void attackWithMissile(F16& jet, Object& target) {
    if (jet.Ateszamanisay > 0) jet.Ateszamanisay += kStep;
    if (jet.Ateszamanisay > kSecondsBetweenLaunches) jet.Ateszamanisay = 0;
    if (jet.misilename.empty() || jet.find("AIM_" + jet.name())) return;

    if (!exploding(target)) {
        if (jet.Ateszamanisay == 0) launchMissile(jet, target);
    } else if (jet.navsıraorj == route::kFirstPoint) {
        breakOff(jet);
    } else if (jet.navsıraorj != route::kNone) {
        resumeRoute(jet);
    }
}

void attack(F16& jet, Object& target) {
    jet.navyol = target.position();
    const bool ahead = jet.angleOffNose(jet.navyol) < kAttackCone;
    if (ahead) paintTarget(jet, target);
    if (jet.misilenumber <= kGunFromStation && jet.mermi >= 1) attackWithGun(jet, target);
    if (ahead && jet.object().distanceTo(target) < jet.Ateşlememesafe) attackWithMissile(jet, target);
}

}  // namespace

/// Every one to three seconds the jet has one chance in three of a decoy, and turns on whoever has locked it.
void answerIncomingMissile(F16& jet) {
    if (jet.find(decoyName(jet.object()))) return;
    Random& random = jet.engine().random();
    if (jet.chafflaretime == 0) {
        jet.chafflaretime = static_cast<float>(random.wholeNumber(1, 4));
    } else if (jet.chafflaretime > 0) {
        jet.chafflaretime -= kStep;
    }
    if (jet.chafflaretime <= 0 || jet.chafflaretime >= 0.1f || jet.chafflare < 1 || jet.carptin != 0) return;

    if (random.wholeNumber(0, 9) >= 6) {
        releaseDecoy(jet.object(), *jet.Chafflareprefab);
        jet.echafflare = jet.chafflare;
    }
    jet.chafflaretime = 0;
    if (jet.kilitaldim && jet.Targetname.empty() && !exploding(*jet.kilitaldim))
        beginAttack(jet, *jet.kilitaldim);
}

void fight(F16& jet) {
    searchForEnemy(jet);
    if (jet.navsıra < route::kAttack) return;

    const Ref<Object> target = jet.target();
    if (target && jet.navsıra == route::kAttack) armMissile(jet);
    if (jet.navsıra == route::kAttack && jet.navsıraorj != route::kNone) {
        goHomeToRearm(jet);
    } else if (!target) {
        resumeRoute(jet);
    } else if (jet.navsıra == route::kArmedAttack) {
        attack(jet, *target);
    }
}

void setAttackThrottle(F16& jet) {
    const Ref<Object> target = jet.target();
    const F16* enemy = target->tryGet<F16>();
    const bool close = enemy && jet.object().distanceTo(*target) <= 1000;
    jet.thv = close ? enemy->thv + 250 : jet.Maxtork - 300;
}

}  // namespace game
