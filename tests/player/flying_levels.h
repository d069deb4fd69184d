#pragma once

class Player;

// The pilots of the jet levels that need no weapon. Each begins right after its level was started.

void flyTakeOff(Player& player);
void flyLow(Player& player);
/// By day, in fog or at night.
void flyLanding(Player& player);
void flyCheckpoints(Player& player);
