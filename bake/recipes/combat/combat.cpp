// Weapons, the ground units that are shot at, and the pictures of fire and smoke.

#include "bake/recipes/combat/combat.h"

namespace bake {

void saveCombatModel(Output& output, const std::string& name, const Mesh& mesh, const Material& material) {
    Model model;
    model.node(name).add(mesh, material);
    output.save("models/combat/" + name + ".glb", model);
}

void runRecipe(Output& output) {
    bakeMissiles(output);
    bakeGroundUnits(output);
    bakeEffects(output);
}

}  // namespace bake
