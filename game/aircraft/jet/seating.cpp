// Where a jet hangs in the scene tree, how it takes the pilot in, and what shows because he is in it.

#include "engine/render/camera.h"
#include "game/aircraft/jet/steps.h"
#include "game/pilot/camera_switch.h"
#include "game/pilot/pilot.h"
#include "game/shared/names.h"

namespace game {

namespace {

/// Degrees per second.
constexpr float kEnterSignSpin = -80;

void putBackIntoWorld(F16& jet) {
    if (!jet.object().parentOrNull()) jet.object().setParent(*jet.find(names::kWorldRoot));
}

/// The icons grow with the zoom, so that they keep their size on the player's screen.
void showMapIconFor(F16& jet, const F16& playersJet) {
    const float size = static_cast<float>(playersJet.bvrcamsize * 3000 + 1000) * 0.02f;
    showMapIcon(jet, jet.team == playersJet.team, size);
}

void swapPanelsToJet(F16& jet) {
    jet.find(names::kJetPanel)->setLocalScale(1);
    jet.find(names::kHelicopterPanel)->setLocalScale(0);
}

bool headViewOn(const F16& jet) {
    return jet.Oyuncukafa->get<Camera>().enabled();
}

}  // namespace

void showMapIcon(F16& jet, bool friendly, float size) {
    jet.part("Mapdost").setLocalScale(friendly ? size : 0);
    jet.part("Mapdusman").setLocalScale(friendly ? 0 : size);
}

void updateParentAndMapIcons(F16& jet) {
    const Object* vehicle = jet.Oyuncu->parentOrNull();
    if (!vehicle) return;
    if (vehicle == &jet.object()) {
        // The flown jet is the one thing that the floating origin moves against the world.
        if (vehicle->parentOrNull()) jet.object().setParent(nullptr);
        return;
    }
    putBackIntoWorld(jet);
    if (const F16* playersJet = vehicle->tryGet<F16>()) showMapIconFor(jet, *playersJet);
}

void standParked(F16& jet) {
    if (jet.Autopilot) jet.Activate = JetControl::Unmanned;
    if (jet.holdsPilot()) jet.fpsc->Exitarac();
    putBackIntoWorld(jet);
    if (const auto sign = jet.object().child("Entertext")) {
        sign->setLocalScale(1);
        sign->turn(0, kEnterSignSpin * kStep, 0);
        jet.part("EnterSwitch").setLocalScale(35);
    }
}

void hideEnterSign(F16& jet) {
    Object& sign = jet.part("Entertext");
    if (!shown(sign)) return;
    sign.setLocalScale(0);
    jet.part("EnterSwitch").setLocalScale(0);
}

void seatPilot(F16& jet) {
    if (!jet.object().parentOrNull()) return;
    if (!jet.Autopilot) {
        jet.object().setParent(nullptr);
    } else if (jet.Activate == jet.EActivate) {
        return;
    }
    jet.Oyuncu->setParent(jet.object());
    swapPanelsToJet(jet);
    jet.fpsc->ucak = jet.object();
}

void showJetPanel(F16& jet) {
    if (shown(*jet.find(names::kHelicopterPanel))) swapPanelsToJet(jet);
}

/// From outside the gear switch is out of reach, so the chase view has buttons for it.
void switchViewForGearButtons(F16& jet) {
    Object& buttons = *jet.find("Gearbuttons");
    if (!jet.airborne()) return buttons.setLocalScale(0);

    const bool chaseView = jet.find(names::kChaseCamera)->get<Camera>().enabled();
    buttons.setLocalScale(chaseView ? 1 : 0);
    if (chaseView != headViewOn(jet)) return;
    auto& cameras = jet.Oyuncu->get<FPSTPSCamController>();
    if (chaseView) {
        cameras.TPSenable();
    } else {
        cameras.FPSenable();
    }
}

void showHeadHud(F16& jet) {
    if (!jet.Oyuncu->parentOrNull()) return;
    if (jet.holdsPilot()) {
        Object& hud = *jet.find(names::kHeadHud);
        if (!shown(hud)) hud.setLocalScale(1);
    }
    jet.part("gun/aimcam").get<Camera>().setEnabled(jet.holdsPilot());
}

/// The figure in the seat would block the view from its own head.
void showCockpitFigure(F16& jet) {
    jet.part("pk").setLocalScale(jet.holdsPilot() && headViewOn(jet) ? 0 : 1);
}

}  // namespace game
