/*
 * Switches views by setting the head camera and the chase camera to opposite states, so each
 * operation enables one and disables the other.
 */
#include "game/pilot/camera_switch.h"

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "game/shared/names.h"

namespace game {

void FPSTPSCamController::describe(Fields& fields) {
    fields.operation("TPSenable", this, &FPSTPSCamController::TPSenable);
    fields.operation("FPSenable", this, &FPSTPSCamController::FPSenable);
}

void FPSTPSCamController::useChaseView(bool chase) {
    find(names::kHead)->get<Camera>().setEnabled(!chase);
    find(names::kChaseCamera)->get<Camera>().setEnabled(chase);
}

}  // namespace game
