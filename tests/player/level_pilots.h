#pragma once

class Player;

/// From the main menu: starts the level and flies it until its score is stored. Throws PlayerStuck if that
/// fails, or if any handler has raised an error.
void winLevel(Player& player, int level);
