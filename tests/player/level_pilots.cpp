#include "tests/player/level_pilots.h"

#include "game/missions/mission_controller.h"
#include "tests/player/player.h"

namespace {

using game::Exercise;

void fly([[maybe_unused]] Player& player, Exercise exercise) {
    switch (exercise) {
            // Flying

            // Combat

            // Helicopter

        default: throw PlayerStuck("no pilot flies this level");
    }
}

}  // namespace

void winLevel(Player& player, int level) {
    player.startLevel(level);
    fly(player, game::exerciseOf(level));
    player.waitUntil("the level to complete", 30, [&] { return player.missions().oyunbitti; });
    if (player.levelScore(level) <= 0) throw PlayerStuck("no score was stored");
    if (player.handlerErrors() > 0) throw PlayerStuck("handlers raised errors");
}
