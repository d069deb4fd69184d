/*
 * Aims, turns or hides cockpit HUD objects from state that is read anew in each lateFrame, so
 * nothing is carried over between frames.
 */
#include "game/aircraft/cockpit/hud_helpers.h"

#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/store/store.h"
#include "game/shared/names.h"
#include "game/shared/toggles.h"

namespace game {

void HudPusula::describe(Fields& fields) {
    fields.add("AltiduteShaper", AltiduteShaper);
    fields.add("Kuzey", Kuzey);
    fields.add("PusulaCam", PusulaCam);
    fields.add("PusulaDonMapCamCap", PusulaDonMapCamCap);
}

void HudPusula::lateFrame() {
    AltiduteShaper->lookAt(Kuzey->position());
    PusulaCam->setRotation(PusulaDonMapCamCap->rotation());
}

void Hudbvrsembol::describe(Fields& fields) {
    fields.add("Actucakbvrhudyon", Actucakbvrhudyon);
}

void Hudbvrsembol::lateFrame() {
    // The lookup runs in each frame and replaces whatever the field held, so a value put there
    // from elsewhere lasts only until the next lateFrame.
    Actucakbvrhudyon = find("HUDBVRrotasyon");
    object().setRotation(Actucakbvrhudyon->rotation());
}

void OffFlag::lateFrame() {
    setShown(object(), engine().store().getInt(keys::kWorldDetail) == 0);
}

}  // namespace game
