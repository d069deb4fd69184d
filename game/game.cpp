/*
 * Fills the registry with the game's component types, each under a name spelled exactly like its
 * class. addComponents() keeps nothing itself and only changes the registry it is given. The first
 * five calls depend on their order, and the rest are grouped by subject.
 */
#include "game/game.h"

#include "engine/scene/registry.h"
#include "game/aircraft/cockpit/hud_helpers.h"
#include "game/aircraft/cockpit/vehicle_buttons.h"
#include "game/aircraft/helicopter/activation.h"
#include "game/aircraft/helicopter/helicopter.h"
#include "game/aircraft/jet/crash_trigger.h"
#include "game/aircraft/jet/jet.h"
#include "game/aircraft/jet/tower.h"
#include "game/combat/decoy.h"
#include "game/combat/explosion.h"
#include "game/combat/gun_round.h"
#include "game/combat/missile.h"
#include "game/combat/truck.h"
#include "game/combat/turret.h"
#include "game/combat/weapon_buttons.h"
#include "game/missions/assembler.h"
#include "game/missions/campaign_list.h"
#include "game/missions/markers.h"
#include "game/missions/mission_controller.h"
#include "game/missions/panel_manager.h"
#include "game/online/ad_holder.h"
#include "game/online/download_panel.h"
#include "game/online/loader.h"
#include "game/online/package_store.h"
#include "game/online/profile.h"
#include "game/online/storage_notice.h"
#include "game/pilot/camera_switch.h"
#include "game/pilot/gaze.h"
#include "game/pilot/pilot.h"
#include "game/pilot/screen_helpers.h"
#include "game/pilot/settings_panel.h"
#include "game/pilot/switch.h"
#include "game/pilot/touch_stick.h"
#include "game/pilot/water.h"
#include "game/pilot/world_effects.h"

namespace game {

void addComponents(engine::Registry& registry) {
    // The order of these five matters: a command is chosen, then carried out by its jet before the pilot
    // acts on it, and the mission controller sees what all of them left.
    registry.add<OyuncuGozray>("OyuncuGozray");
    // Serves more than its name says: flownJet() also fetches it from vehicles whose name starts
    // with "Su27".
    registry.add<F16>("F16");
    registry.add<Fpscontrolsc>("Fpscontrolsc");
    // The gun button tells aircraft apart by component, looking for F16 first and then for Ah64D.
    // A vehicle with neither fires nothing.
    registry.add<Ah64D>("Ah64D");
    registry.add<Oyuncontrol>("Oyuncontrol");

    // Pilot and world
    registry.add<Water2>("Water2");
    registry.add<FPSTPSCamController>("FPSTPSCamController");
    registry.add<Switch>("Switch");
    registry.add<terrainlodsc>("terrainlodsc");
    registry.add<smokekill>("smokekill");
    // Projectile has a field spelled the same, but that one refers to a template object, while
    // this is a component type.
    registry.add<tozkaldir>("tozkaldir");
    registry.add<GndRadardonensc>("GndRadardonensc");
    registry.add<Texoffsetchg>("Texoffsetchg");

    // Jets and cockpits
    registry.add<Tower>("Tower");
    registry.add<HudPusula>("HudPusula");
    registry.add<Hudbvrsembol>("Hudbvrsembol");
    registry.add<OffFlag>("OffFlag");
    registry.add<Airbreak>("Airbreak");
    registry.add<UcakButtons>("UcakButtons");
    registry.add<Lookkilitnokilit>("Lookkilitnokilit");
    registry.add<Trimslsifirla>("Trimslsifirla");
    registry.add<F16Meshtrigger>("F16Meshtrigger");

    // Helicopter
    registry.add<HeliControl>("HeliControl");
    registry.add<ah64dcarpmatriger>("ah64dcarpmatriger");
    // Turrets find the convoy through this type: they ask the scene for all trucks and then check
    // the names.
    registry.add<Truck>("Truck");

    // Missions
    registry.add<GOolustur>("GOolustur");
    registry.add<chkgosterici>("chkgosterici");
    registry.add<Gosterici>("Gosterici");

    // Menus and settings
    registry.add<Volumecontrol>("Volumecontrol");
    registry.add<Panelcon>("Panelcon");
    registry.add<Campaignsc>("Campaignsc");
    registry.add<campbuttonsc>("campbuttonsc");
    registry.add<endgame>("endgame");
    registry.add<SimpleJoystick>("SimpleJoystick");
    registry.add<Caption>("Caption");
    registry.add<CaptionRefresher>("CaptionRefresher");
    registry.add<ShownWith>("ShownWith");
    registry.add<ShownAfter>("ShownAfter");
    registry.add<Visibility>("Visibility");
    registry.add<StickArea>("StickArea");

    // Combat
    registry.add<Targetdesign>("Targetdesign");
    registry.add<gunsnd>("gunsnd");
    // Projectile itself has no entry, as its fire() and impact() are pure virtual and no object of
    // it can be made. fireRifle() fetches this type from the new round to set its speed, so the
    // rifle's template must carry it.
    registry.add<Ucakmermi>("Ucakmermi");
    // Misilefire() fetches it from the object that the jet's misilename refers to, so that object
    // must carry it.
    registry.add<Misilesc>("Misilesc");
    registry.add<Chafflarecs>("Chafflarecs");
    // One type covers both kinds of turret, as the parent's name decides in each step which kind
    // it is.
    registry.add<Taretsc>("Taretsc");
    // ates() fetches it from each copy of mermiprefab, so a turret's template needs this type of
    // round and not Ucakmermi.
    registry.add<TaretMermi>("TaretMermi");
    registry.add<Paatsc>("Paatsc");
    registry.add<Explossc>("Explossc");
    registry.add<varil_fuel>("varil_fuel");

    // Loader, profile and ads
    registry.add<Bundleformdisk>("Bundleformdisk");
    registry.add<Userbilgiler>("Userbilgiler");
    registry.add<chkup>("chkup");
    registry.add<myinterstitial>("myinterstitial");
    registry.add<mybanner>("mybanner");
    registry.add<Readdata>("Readdata");
    registry.add<StorageNotice>("StorageNotice");
}

}  // namespace game
