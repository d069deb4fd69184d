/*
 * Saves the pilot, rifle and parachute as three separate models.
 */
#include "bake/recipes/pilot/pilot.h"

void bake::runRecipe(Output& output) {
    output.save("models/pilot.glb", pilotFigure());
    output.save("models/rifle.glb", rifle());
    output.save("models/parachute.glb", parachute());
}
