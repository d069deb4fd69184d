/*
 * Starting the level through the menus comes first; its number is then turned into an exercise,
 * and a switch hands the player to the routine that can fly that exercise. When the routine
 * returns, the outcome is checked separately, in a fixed order: the mission flag, the stored
 * score, the handler errors. A failure at any of these steps leaves as PlayerStuck, so a plain
 * return means that the level was won.
 */
#include "tests/player/level_pilots.h"

#include "game/missions/mission_controller.h"
#include "tests/player/combat_levels.h"
#include "tests/player/flying_levels.h"
#include "tests/player/helicopter_pilot.h"
#include "tests/player/player.h"

namespace {

using game::Exercise;

void fly(Player& player, Exercise exercise) {
    switch (exercise) {
            // Flying
        case Exercise::TakeOff: return flyTakeOff(player);
        case Exercise::LowFlying: return flyLow(player);
        case Exercise::Landing:
        case Exercise::FogLanding:
        case Exercise::NightLanding: return flyLanding(player);
        case Exercise::CanyonCheckpoints:
            return flyCheckpoints(player);

            // Combat
        case Exercise::MissileKill: return flyMissileKill(player);
        case Exercise::GroundAttack: return flyGroundAttack(player);
        case Exercise::CanyonTargets: return flyCanyonTargets(player);
        case Exercise::GunKill: return flyGunKill(player);

        // Helicopter
        case Exercise::HelicopterTakeOff: return flyHelicopterTakeOff(player);
        case Exercise::Escort: return flyEscort(player);
        case Exercise::ConvoyAttack: return flyConvoyAttack(player);
        case Exercise::TankAttack: return flyTankAttack(player);

        default: throw PlayerStuck("no pilot flies this level");
    }
}

}  // namespace

void winLevel(Player& player, int level) {
    player.startLevel(level);
    fly(player, game::exerciseOf(level));
    // The score is read only after this wait, because the routine may return before the mission
    // flag is up.
    player.waitUntil("the level to complete", 30, [&] { return player.missions().oyunbitti; });
    if (player.levelScore(level) <= 0) throw PlayerStuck("no score was stored");
    if (player.handlerErrors() > 0) throw PlayerStuck("handlers raised errors");
}
