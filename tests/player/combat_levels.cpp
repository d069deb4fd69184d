#include "tests/player/combat_levels.h"

#include <cmath>

#include "game/combat/effects.h"
#include "game/missions/mission_controller.h"
#include "tests/player/jet_pilot.h"

using namespace game;

namespace {

constexpr char kTrigger[] = "Fire button";
constexpr char kMissileButton[] = "Firemisile";

Ref<Object> enemyOf(Player& player, const JetPilot& pilot) {
    return player.find(pilot.jet().isF16() ? "Su27-01" : "F16-01");
}

/// Keeps the nose on the target for as long as there is one.
void aimAt(JetPilot& pilot, const Ref<Object>& target) {
    pilot.pointNose(
        [&pilot, target] { return target ? pilot.placeOf(*target) - pilot.place() : pilot.nose(); });
}

/// Taps the arrow that brings the cursor nearest to the target, if one does.
void nudgeCursor(Player& player, const Object& target) {
    constexpr float kHalfAPress = 110;
    const Object& cursor = player["TDCursor"];
    const Vec3 offset = target.position() - cursor.position();
    const float ahead = glm::dot(offset, cursor.up()), left = glm::dot(offset, cursor.right());
    if (std::max(std::abs(ahead), std::abs(left)) < kHalfAPress) return;
    player.lookAtSwitch("CursorSwitch");
    player.tapOption(std::abs(ahead) > std::abs(left) ? (ahead > 0 ? "^" : "v") : (left > 0 ? "<" : ">"));
}

void lockOn(Player& player, JetPilot& pilot, const char* radarMode, const Object& target) {
    player.choose("RadarSwitch", radarMode).lookAtSwitch("CursorSwitch");
    pilot.flyUntil("the cursor to lie on the target", 90, [&] {
        nudgeCursor(player, target);
        return player.canTouch("TLock");
    });
    player.tap("TLock").lookAhead();
}

/// Drops a decoy when a missile that homes on him comes near, once for each missile. He hears it coming.
void dodge(Player& player, const JetPilot& pilot, Ref<Object>& dodged) {
    constexpr float kNear = 1500;
    const Ref<Object>& missile = pilot.jet().misilekilit;
    if (!missile || missile == dodged || missile->distanceTo(pilot.jet().object()) > kNear) return;
    player.tap("Chafflare");
    dodged = missile;
}

/// Fires one missile after another, each once the last is spent, until `hit` holds.
void fireMissilesUntil(Player& player, JetPilot& pilot, const std::function<bool()>& hit) {
    const auto inFlight = [&] {
        return player.find("AIM_" + pilot.jet().name()) || player.find("AGM_" + pilot.jet().name());
    };
    Ref<Object> dodged;
    pilot.flyUntil("a missile to hit", 120, [&] {
        if (hit()) return true;
        dodge(player, pilot, dodged);
        if (!inFlight() && player.canTouch(kMissileButton)) player.tap(kMissileButton);
        return false;
    });
}

/// Holds the trigger while the gun's line passes within `miss` of the target, until `hit` holds.
void fireGunUntil(Player& player, JetPilot& pilot, const Object& target, float miss,
                  const std::function<bool()>& hit) {
    constexpr float kRange = 2500;
    pilot.flyUntil("a round to hit " + target.name(), 120, [&] {
        if (hit()) return true;
        const Vec3 offset = pilot.placeOf(target) - pilot.place();
        const float along = glm::dot(offset, pilot.nose());
        const bool inSights =
            along > 0 && along < kRange && glm::distance(offset, along * pilot.nose()) < miss;
        inSights ? player.hold(kTrigger) : player.release(kTrigger);
        return false;
    });
    player.release(kTrigger);
}

}  // namespace

void flyMissileKill(Player& player) {
    JetPilot pilot(player);
    pilot.waitForGo();
    const Ref<Object> enemy = enemyOf(player, pilot);
    aimAt(pilot, enemy);
    lockOn(player, pilot, "Aim_ModeR", *enemy);
    fireMissilesUntil(player, pilot, [&] { return player.missions().oyunbitti; });
}

void flyGroundAttack(Player& player) {
    JetPilot pilot(player);
    pilot.waitForGo();
    const Object& tank = player["tank"];
    const Vec3 aboveTank = pilot.placeOf(tank) + kUp * pilot.place().y;
    pilot.flyToward([aboveTank] { return aboveTank; });
    lockOn(player, pilot, "Agm_ModeR", tank);
    fireMissilesUntil(player, pilot, [&] { return player.missions().killing == "tank"; });
    pilot.hold(pilot.heading(), aboveTank.y);
    pilot.flyUntil("the tank to burn out", 10, [&] { return !player.find("tank"); });
}

void flyCanyonTargets(Player& player) {
    // From farther away, the straight line to a target could lead into the canyon's wall.
    constexpr float kSafeToTurnIn = 2000;
    JetPilot pilot(player);
    pilot.waitForGo();
    for (int number = 1; number <= kCanyonTargets; ++number) {
        const Ref<Object> marker = player.find("hedefpoint" + std::to_string(number));
        pilot.flyUntil("the next bend", 30,
                       [&] { return glm::distance(pilot.placeOf(*marker), pilot.place()) < kSafeToTurnIn; });
        aimAt(pilot, marker);
        fireGunUntil(player, pilot, *marker, 30, [&] { return !shown(*marker); });
    }
}

void flyGunKill(Player& player) {
    JetPilot pilot(player);
    pilot.waitForGo();
    const Ref<Object> enemy = enemyOf(player, pilot);
    aimAt(pilot, enemy);
    player.choose("RadarSwitch", "Aim_ModeR").lookAhead();
    fireGunUntil(player, pilot, *enemy, 40, [&] { return !enemy || enemy->child(names::kHitExplosion); });
    pilot.hold(pilot.heading(), pilot.place().y + 100);
    // The wreck burns out once it is down.
    pilot.flyUntil("the wreck to fall", 60, [&] { return !enemy; });
}
