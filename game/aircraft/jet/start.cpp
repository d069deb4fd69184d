// How a jet comes into being: the wiring of its cockpit, and the start in the air.

#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/aircraft/cockpit/vehicle_buttons.h"
#include "game/aircraft/jet/labels.h"
#include "game/aircraft/jet/steps.h"
#include "game/missions/mission_controller.h"
#include "game/pilot/gaze.h"
#include "game/pilot/pilot.h"
#include "game/pilot/switch.h"
#include "game/pilot/touch_stick.h"
#include "game/shared/names.h"

namespace game {

namespace {

/// A model that comes without a cockpit asks for the add-on with a child of this name.
void fitCockpitAddOn(F16& jet) {
    // The add-on is a copy of a whole prefab, of which only three children are kept. They are hung
    // on the jet itself before the copy is destroyed, because destroying it first would take them
    // along. The prefab has to contain all three, since the result of child is used without a
    // test.
    if (!jet.object().child("F16ekleme")) return;
    Object& addOn = jet.scene().copy(*jet.F16ekleprefab, &jet.object());
    for (const char* name : {"hud", "konsol", "canopycam"}) addOn.child(name)->setParent(jet.object());
    jet.scene().destroy(addOn);
}

void findPilotAndControls(F16& jet) {
    // Oyuncu stands for all three references here: a jet that already has it set keeps its
    // Oyuncukafa and oyuncukonum too, so whoever sets one beforehand must set the others. The
    // lookups below the block are repeated regardless.
    if (!jet.Oyuncu) {
        jet.Oyuncu = jet.find(names::kPilot);
        jet.Oyuncukafa = jet.find(names::kHead);
        jet.oyuncukonum = jet.part("oyuncukonumu");
    }
    jet.fpsc = jet.Oyuncu->get<Fpscontrolsc>();
    jet.gc = jet.find(names::kMissionController)->get<Oyuncontrol>();
    jet.joy1 = jet.find(names::kStick)->get<SimpleJoystick>();
    jet.joy2 = jet.find(names::kLookStick)->get<SimpleJoystick>();
    jet.thorlesl = jet.find(names::kThrottle)->get<Slider>();
    jet.Lrtrimsl = jet.find("LRtrim")->get<Slider>();
    jet.Udtrimsl = jet.find("UDtrim")->get<Slider>();
    jet.Rottrimsl = jet.find("Rottrim")->get<Slider>();
}

void findOwnParts(F16& jet) {
    jet.rb = jet.object().get<RigidBody>();
    // The bearing lamps compare a threat's distance to Leftobj with its distance to the jet to
    // tell left from right, so this part has to sit to the left of the jet's own position.
    jet.Leftobj = jet.part("Leftobj");
    jet.Forwobj = jet.part("Forwardobj");
    jet.tekerler = jet.part("tekerler");
    jet.tekerlerorjyon = jet.part("tekerlerorjyon");
    jet.konsolLlight = jet.part("konsol/Llight").get<Light>();
    jet.konsolRlight = jet.part("konsol/Rlight").get<Light>();
    jet.konsolMlighthud = jet.part("konsol/Mlighthud").get<Light>();
}

// The konsol paths only resolve once konsol hangs on the jet, so for a model that needs the add-on
// this must come after fitCockpitAddOn. The same holds for the lights in findOwnParts.
void findGauges(F16& jet) {
    jet.rpmibre = jet.part("konsol/rpmibre");
    jet.rpmibreorj = jet.part("konsol/rpmibreorj");
    jet.speedibre = jet.part("konsol/speedibre");
    jet.speedibreorj = jet.part("konsol/speedibreorj");
    jet.altibre = jet.part("konsol/Altfon/altibre");
    jet.altibreorj = jet.part("konsol/Altfon/altibreorj");
    jet.speedtxt = jet.find("kafaspeed")->get<Text>();
    jet.feettxt = jet.find("kafaaltitude")->get<Text>();
}

void poseSwitch(F16& jet, const char* name, const char* option) {
    jet.part(name).get<Switch>().show(option);
}

bool gearWantedDown(const F16& jet) {
    return jet.gear > 0.5f;
}

// Moves only the switches; the matching state, such as eStart and flap, is left to the caller. The
// gear switch follows the jet's gear value whether or not the engine runs.
void poseSwitches(F16& jet, bool running) {
    poseSwitch(jet, "PowerSwitch", running ? commands::kPowerOn : commands::kPowerOff);
    poseSwitch(jet, "EngineSwitch", running ? commands::kEngineOn : commands::kEngineOff);
    poseSwitch(jet, "FlapSwitch", commands::kFlapsUp);
    poseSwitch(jet, "GearSwitch", gearWantedDown(jet) ? commands::kGearDown : commands::kGearUp);
}

void prepareGearButtons(F16& jet) {
    jet.find("Gearbuttons")->setLocalScale(0);
    showGearIcons(jet.scene(), gearWantedDown(jet));
}

void putOutExhaust(F16& jet) {
    const auto putOut = [&](const char* path) { jet.part(path).get<ParticleSystem>().startLifetime = 0; };
    for (const char* path : {"Afterburner", "Afterburner/Glow", "Pervane/Steam"}) putOut(path);
    if (jet.isSu27()) {
        for (const char* path : {"Afterburner2", "Afterburner2/Glow2"}) putOut(path);
    }
    // The trails stay where they were left when the world is shifted.
    for (const char* path : {"Pervane/Steam", "Pervane/Steam2"}) {
        if (const auto steam = jet.object().child(path))
            steam->get<ParticleSystem>().space = jet.find(names::kWorldRoot);
    }
}

}  // namespace

// Leaves the jet with power and engine switched off. A start in the air is applied on top of this
// by the physics step, which needs the references gathered here.
void F16::start() {
    fitCockpitAddOn(*this);
    scene().destroy(object().child("tekerler/t/far"));
    Misilesay();
    findPilotAndControls(*this);
    findOwnParts(*this);
    findGauges(*this);
    if (baslamakonumu.empty()) baslamakonumu = name();
    prepareScreens(*this);
    poseSwitches(*this, false);
    prepareGearButtons(*this);
    putOutExhaust(*this);
}

void startInTheAir(F16& jet) {
    poseSwitches(jet, true);
    jet.flap = kFlapsUp;
    // The spool value and the engine state are set together, so the rest of this same physics step
    // already meets a running engine.
    jet.gaznegatif = spool::kStarted;
    jet.eStart = EngineState::Running;
    if (!jet.Autopilot) {
        forgetRoute(jet);
    } else if (jet.Activate != JetControl::Player) {
        // Takes a parked autopilot jet out of Parked, while a jet under the player's control stays
        // his. Without autopilot Activate is left alone and only the route is dropped.
        jet.Activate = JetControl::Unmanned;
    }
    gazeOf(jet).choname = jet.name();
    // physicsStep calls this function for as long as the flag is set, so clearing it makes the
    // start happen once.
    jet.Passtart = false;
}

}  // namespace game
