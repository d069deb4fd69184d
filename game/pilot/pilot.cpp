/*
 * Drives the pilot's physics step, which takes one of two paths: with a vehicle as his parent he
 * is kept hidden and passive in it, otherwise he is stepped on foot and may then board. The parent
 * link decides this, while ucak and parent merely record the last step. Boarding and leaving are
 * requested through oyuncugozray->durum: boarding prepares the vehicle and leaves the seating to
 * it, whereas leaving detaches him here. What sit() switches off, the next step on foot switches
 * back on. The rest handles the frame counter and the buttons for decoys, trims and quality.
 */
#include "game/pilot/pilot.h"

#include "engine/audio/sound_source.h"
#include "engine/engine.h"
#include "engine/physics/character_controller.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/aircraft/helicopter/helicopter.h"
#include "game/aircraft/jet/jet.h"
#include "game/missions/panel_manager.h"
#include "game/pilot/gaze.h"
#include "game/shared/names.h"

namespace game {
namespace {

constexpr int kTargetFrameRate = 160;

/// None from 125 up, where the counter keeps its colour.
std::optional<Color> frameRateColor(int frames) {
    // The first bound above the count decides, so the bounds must ascend: 22 passes 15 and 20 and
    // comes out green, while 25 is already blue.
    if (frames < 15) return colors::kRed;
    if (frames < 20) return colors::kYellow;
    if (frames < 25) return colors::kGreen;
    if (frames < 125) return colors::kBlue;
    return std::nullopt;
}

void leaveJet(F16& jet) {
    // A jet that is on autopilot or still in the air flies on without him; otherwise it is parked.
    jet.Activate = jet.Autopilot || jet.airborne() ? JetControl::Unmanned : JetControl::Parked;
}

void leaveHelicopter(Ah64D& helicopter) {
    // From a height of 1 up the helicopter is left as it is, with its turbine, Power and Activate
    // unchanged.
    if (helicopter.Altitude >= 1) return;
    helicopter.ign = TurbineState::Stopping;
    helicopter.Power = 0;
    helicopter.Activate = 0;
}

// Used for names with "Su27" as well as "F16", so both kinds of object need an F16 component and a
// "gun/aimcam" child with a camera.
void boardJet(Object& vehicle) {
    F16& jet = vehicle.get<F16>();
    jet.Activate = JetControl::Player;
    vehicle.child("gun/aimcam")->get<Camera>().setEnabled(true);
    jet.joy2xorj = jet.joy2yorj = 0;
}

void boardHelicopter(Object& vehicle) {
    Ah64D& helicopter = vehicle.get<Ah64D>();
    helicopter.Activate = 1;
    helicopter.joy2xorj = helicopter.joy2yorj = 0;
}

}  // namespace

Fpscontrolsc& pilotOf(const Component& user) {
    return user.find(names::kPilot)->get<Fpscontrolsc>();
}

// start() assigns team, vucut, kafa, kafaorj, Camorjpos and oyuncugozray unconditionally, and
// created() does so for ani. A cc that is already set is kept.
void Fpscontrolsc::describe(Fields& fields) {
    fields.add("GameStart", GameStart);
    fields.add("demo", demo);
    fields.add("team", team);
    fields.add("ucak", ucak);
    fields.add("parent", parent);
    fields.add("altitude", altitude);
    fields.add("altitud", altitud);
    fields.add("isgnd", isgnd);
    fields.add("paraşüt", paraşüt);
    fields.add("walkspeed", walkspeed);
    fields.add("Maxwalkspeed", Maxwalkspeed);
    fields.add("speed", speed);
    fields.add("carptin", carptin);
    fields.add("kafayukselis", kafayukselis);
    fields.add("lookkitil", lookkitil);
    fields.add("fps", fps);
    fields.add("fpscount", fpscount);
    fields.add("fpstime", fpstime);
    fields.add("QuLevel", QuLevel);
    fields.add("TrimmerLocked", TrimmerLocked);
    fields.add("WORLD_DUZELT", WORLD_DUZELT);
    fields.add("MapCamera", MapCamera);
    fields.add("Water4Advanced", Water4Advanced);
    fields.add("paat", paat);
    fields.add("chksound", chksound);
    fields.add("chkfinishsound", chkfinishsound);
    fields.add("hedefsound", hedefsound);
    fields.add("hedeffinishsound", hedeffinishsound);
    fields.add("Ausgeneral", Ausgeneral);
    fields.add("ani", ani);
    fields.add("cc", cc);
    fields.add("vucut", vucut);
    fields.add("kafa", kafa);
    fields.add("kafaorj", kafaorj);
    fields.add("Camorjpos", Camorjpos);
    fields.add("oyuncugozray", oyuncugozray);
    fields.operation("Chafflareat", this, &Fpscontrolsc::Chafflareat);
    fields.operation("TrimmerLock", this, &Fpscontrolsc::TrimmerLock);
    fields.operation("TrimmerUnlock", this, &Fpscontrolsc::TrimmerUnlock);
    fields.operation("Qualarti", this, &Fpscontrolsc::Qualarti);
    fields.operation("Qualeksi", this, &Fpscontrolsc::Qualeksi);
}

void Fpscontrolsc::created() {
    engine().clock().targetFrameRate = kTargetFrameRate;
    ani = object().child("ArmyPilot/ArmyPilot")->get<Animation>();
}

void Fpscontrolsc::start() {
    engine().keepScreenAwake = true;
    // The first counting window begins now; from 0 it could close at once if the scene has been
    // loaded for over a second.
    fpstime = static_cast<float>(engine().clock().sinceSceneLoad());
    scene().keepAcrossLoads(object());
    team = teams::kBlue;
    find(names::kVehiclePanel)->setLocalScale(0);
    vucut = object();
    kafa = find(names::kHead);
    kafaorj = find("kafaorjyer");
    oyuncugozray = kafa->get<OyuncuGozray>();
    Camorjpos = find("Camorjpos");
    if (!cc) cc = object().get<CharacterController>();
}

Object* Fpscontrolsc::vehicle() const {
    Object* const above = object().parentOrNull();
    // Whatever parent he has other than the world root counts as a vehicle, so he must not be put
    // under another object for any other purpose.
    return above && above->name() != names::kWorldRoot ? above : nullptr;
}

void Fpscontrolsc::physicsStep() {
    if (!playing()) return;
    // Refreshed before the branch, because restoreSurroundings() uses it to choose the water.
    altitude = std::abs(object().position().y - find(names::kSeaBed)->position().y);
    if (Object* const seatedIn = vehicle()) {
        sit(*seatedIn);
    } else {
        stepOnFoot();
        boardChosenVehicle();
        // This must follow stepOnFoot(), which measures isgnd. The controller is off in the air,
        // and comes back after a ride at the first grounded step.
        cc->setEnabled(isgnd);
    }
    placeHead();
}

// Runs at every step of a ride, so repeating it must do no harm.
void Fpscontrolsc::sit(Object& vehicle) {
    parent = vehicle.name();
    ucak = vehicle;
    ani->stop();
    // The panel's scale doubles as a flag: restoreSurroundings() sets it to 0 on foot, so the
    // controls are set up once per ride and not at each step.
    if (find(names::kVehiclePanel)->localScale().x != 1) showVehicleControls(vehicle);
    setBodyCollider(false);
    cc->setEnabled(false);

    // The parachute goes at once, since workParachute(), which would fold it, does not run while
    // he is seated.
    if (paraşüt > 0) {
        find("paraşütorjin")->setLocalScale(0);
        paraşüt = 0;
    }
    if (Water4Advanced->active()) {
        Water4Advanced->setActive(false);
        find("Mywateraltimdaki")->get<MeshRenderer>().setEnabled(true);
    }
    object().child("ArmyPilot")->setLocalScale(0);
    // The vehicle that carries the command out clears it.
    if (oyuncugozray->durum == commands::kExit) Exitarac();
}

void Fpscontrolsc::showVehicleControls(Object& vehicle) {
    find(names::kVehiclePanel)->setLocalScale(1);
    find(names::kHeadHud)->setLocalScale(1);
    // Other vehicles have no decoys here, and the autopilot buttons stay as they were.
    if (vehicle.tag() != tags::kJet) return find("Chafflare")->setLocalScale(0, 0, 1);

    find("Chafflare")->setLocalScale(1);
    const bool autopilot = vehicle.get<F16>().Autopilot;
    // The button on show is the one that changes the present state: with the autopilot on, that is
    // "Autopilotoff".
    find("Autopilotoff")->setLocalScale(autopilot ? 1 : 0, 1, 1);
    find("Autopiloton")->setLocalScale(autopilot ? 0 : 1, 1, 1);
}

void Fpscontrolsc::setBodyCollider(bool on) {
    // The capsule comes before the character controller, which is a capsule too.
    object().get<CapsuleCollider>().setEnabled(on);
}

/// Hands "Enter" to the vehicle, which seats the pilot at its own next step.
void Fpscontrolsc::boardChosenVehicle() {
    if (oyuncugozray->durum != commands::kEnter) return;
    if (const Ref<Object> chosen = find(oyuncugozray->choname)) {
        // Parts of names are enough, so numbered copies match too. Case matters for the jets but
        // not for the helicopter.
        const bool f16 = contains(chosen->name(), "F16");
        const bool jet = f16 || contains(chosen->name(), "Su27");
        const bool helicopter = containsIgnoringCase(chosen->name(), "Ah64d");
        if (f16) paraşüt = 0;
        if (jet) boardJet(*chosen);
        if (helicopter) boardHelicopter(*chosen);
        if (jet || helicopter) kafa->setRotation(kafaorj->rotation());
    }
    // Cleared even if the object was not found or is of no known kind; otherwise the request would
    // be repeated at each step.
    oyuncugozray->durum = "";
}

void Fpscontrolsc::placeHead() {
    kafa->setPrecisePosition(Camorjpos->pose().position);
    // The listener's enabled state marks the first run: panelguncelle() is called when the
    // listener is switched on, and not again while it stays on.
    if (SoundListener& ears = kafa->get<SoundListener>(); !ears.enabled()) {
        ears.setEnabled(true);
        find(names::kPanelManager)->get<Panelcon>().panelguncelle();
    }
}

void Fpscontrolsc::Exitarac() {
    const Ref<Object> left = object().parent();
    if (!left) return;
    // Not `ucak`: a vehicle may seat him and put him out again before his next step.
    if (left->tag() == tags::kJet) leaveJet(left->get<F16>());
    if (left->tag() == tags::kHelicopter) leaveHelicopter(left->get<Ah64D>());

    // The landing point belongs to the vehicle, and its position is read after both have new
    // parents. He is detached before he is placed, so no parent's transform applies to him.
    const Object& landingPoint = *left->child("inmeyeri");
    left->setParent(*find(names::kWorldRoot));
    object().setParent(nullptr);
    object().setPosition(landingPoint.position());
    object().skipBlending();
}

void Fpscontrolsc::collisionBegan(Collider&) {
    // Takes back the last walking velocity in full, even if he was swimming at a third of it.
    cc->move(-speed);
}

void Fpscontrolsc::lateFrame() {
    const auto now = static_cast<float>(engine().clock().sinceSceneLoad());
    // The frame that closes the window is not counted. With 60 counted, the text becomes "60 fps"
    // in blue, fps becomes 60 and the count restarts at 0.
    if (now - fpstime <= 1) {
        ++fpscount;
        return;
    }
    Text& counter = find("FPStimer")->get<Text>();
    counter.text = std::to_string(fpscount) + " fps";
    counter.color = frameRateColor(fpscount).value_or(counter.color);
    fps = static_cast<float>(std::exchange(fpscount, 0));
    fpstime = now;
}

void Fpscontrolsc::Chafflareat() {
    const Object* const seatedIn = vehicle();
    if (!seatedIn || seatedIn->tag() != tags::kJet) return;
    // Takes one decoy from the jet's stock, which stops at 0.
    if (F16& jet = seatedIn->get<F16>(); jet.chafflare > 0) --jet.chafflare;
}

void Fpscontrolsc::lockTrims(bool locked) {
    constexpr float kIconScale = 1.6f;
    TrimmerLocked = locked;
    find("TrimmerUnlock")->setLocalScale(locked ? 0 : kIconScale, kIconScale, kIconScale);
    find("TrimmerLock")->setLocalScale(locked ? kIconScale : 0, kIconScale, kIconScale);
    // Unlocking leaves the sliders where they are.
    if (!locked) return;
    for (const char* trim : {"UDtrim", "LRtrim", "Rottrim"}) find(trim)->get<Slider>().setValue(0);
}

void Fpscontrolsc::Qualarti() {
    // The test comes before the increment, so the level ends at kHighestQuality at most.
    if (QuLevel < Graphics::kHighestQuality) engine().graphics().setQuality(++QuLevel);
}

void Fpscontrolsc::Qualeksi() {
    // Level 1 is the lowest that this button reaches; from the initial 0 it does nothing.
    if (QuLevel > 1) engine().graphics().setQuality(--QuLevel);
}

}  // namespace game
