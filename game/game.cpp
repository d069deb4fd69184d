#include "game/game.h"

#include "engine/scene/registry.h"
#include "game/aircraft/cockpit/hud_helpers.h"
#include "game/aircraft/cockpit/vehicle_buttons.h"
#include "game/aircraft/jet/crash_trigger.h"
#include "game/aircraft/jet/jet.h"
#include "game/aircraft/jet/tower.h"
#include "game/online/ad_holder.h"
#include "game/online/package_store.h"
#include "game/online/profile.h"
#include "game/pilot/screen_helpers.h"
#include "game/pilot/touch_stick.h"

namespace game {

void addComponents([[maybe_unused]] engine::Registry& registry) {
    // The order of these five matters: a command is chosen, then carried out by its jet before the pilot
    // acts on it, and the mission controller sees what all of them left.
    // OyuncuGozray

    // F16

    // Fpscontrolsc

    // Ah64D

    // Oyuncontrol

    // Pilot and world

    // Jets and cockpits
    registry.add<Tower>("Tower");
    registry.add<HudPusula>("HudPusula");
    registry.add<Hudbvrsembol>("Hudbvrsembol");

    // Helicopter

    // Missions

    // Menus and settings
    registry.add<SimpleJoystick>("SimpleJoystick");
    registry.add<Caption>("Caption");
    registry.add<CaptionRefresher>("CaptionRefresher");
    registry.add<ShownWith>("ShownWith");
    registry.add<Visibility>("Visibility");
    registry.add<StickArea>("StickArea");

    // Combat

    // Loader, profile and ads
    registry.add<Bundleformdisk>("Bundleformdisk");
    registry.add<Userbilgiler>("Userbilgiler");
    registry.add<myinterstitial>("myinterstitial");
}

}  // namespace game
