#pragma once

#include "bake/toolkit/toolkit.h"

namespace bake {

void bakeMissiles(Output& output);
void bakeGroundUnits(Output& output);
void bakeEffects(Output& output);

/// Saves "models/combat/<name>.glb" with one mesh in it.
void saveCombatModel(Output& output, const std::string& name, const Mesh& mesh, const Material& material);

}  // namespace bake
