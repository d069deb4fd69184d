/*
 * Spawns a decoy for a jet and lets it ride along until its short life ends. `releaseDecoy` links
 * the copy to the jet, and from then on each frame derives its place from the jet's.
 */
#include "game/combat/decoy.h"

#include "engine/scene/fields.h"
#include "game/combat/effects.h"
#include "game/shared/names.h"

namespace game {
namespace {

constexpr float kLifetime = 2.2f;
/// Distance from the jet for each second of age: above it in the first second, below it afterwards.
constexpr float kRise = 15, kDrop = 5;

}  // namespace

void Chafflarecs::describe(Fields& fields) {
    fields.add("myUcak", myUcak);
    fields.add("timerim", timerim);
}

void Chafflarecs::start() {
    trailInWorld(*object().child("smoke"));
}

void Chafflarecs::lateFrame() {
    timerim += kStep;
    // Starting again from the jet keeps the offsets below from adding up: at age 0.8 the decoy
    // sits 12 above, at age 2 it sits 10 below.
    if (myUcak) object().setPosition(myUcak->position());
    if (timerim < 1) object().move(0, kRise * timerim, 0);
    if (timerim > 1) object().move(0, -kDrop * timerim, 0);
    if (timerim > kLifetime) scene().destroy(object());
}

std::string decoyName(const Object& jet) {
    return "ChafFlare-" + jet.name();
}

void releaseDecoy(Object& jet, const Object& decoyTemplate) {
    Object& decoy = jet.scene().copy(decoyTemplate, &jet);
    decoy.get<Chafflarecs>().myUcak = jet;
    decoy.setParent(*jet.scene().find(names::kWorldRoot));
    decoy.setName(decoyName(jet));
    decoy.setPosition(jet.position() + 3.0f * jet.up() + 3.0f * jet.forward());
}

}  // namespace game
