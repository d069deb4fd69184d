#pragma once

class Player;

// The pilots of the jet levels that need a weapon. Each begins right after its level was started.

void flyMissileKill(Player& player);
void flyGroundAttack(Player& player);
void flyCanyonTargets(Player& player);
void flyGunKill(Player& player);
