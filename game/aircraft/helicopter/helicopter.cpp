/*
 * Advances the helicopter by one step: engine, rotors and monitor first, then the parked or the
 * flown half, as Activate says. The flown half seats the pilot, reads the sticks and obeys the
 * command held in the pilot's gaze before it judges contact and applies forces. A command or a
 * crash can cut it short, and that ends the whole step. Leaving and crashing both set Activate to
 * 0, so the next step takes the parked half. A change that a command makes to ign is acted on by
 * Soundpl in the following step.
 */
#include "game/aircraft/helicopter/helicopter.h"

#include <cmath>

#include "engine/audio/sound_source.h"
#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/missions/mission_controller.h"
#include "game/pilot/gaze.h"
#include "game/pilot/pilot.h"
#include "game/pilot/switch.h"
#include "game/pilot/touch_stick.h"
#include "game/shared/names.h"

namespace game {
namespace {

constexpr char kSeat[] = "oyuncukonumu";
constexpr char kEnterSwitch[] = "EnterSwitch";
constexpr char kExitSwitch[] = "ExitSwitch";

/// Where the pilot can climb in: one on either side.
struct Door {
    const char* sign;
    const char* handle;
};
constexpr Door kDoors[] = {{"Entertext", kEnterSwitch}, {"LeftEntertext", "LeftEnterSwitch"}};

/// Degrees a second.
constexpr float kSignSpin = -80;
constexpr float kParkedSwitchScale = 35;
/// Below this power the helicopter is settled level on its wheels.
constexpr float kLevellingPower = 10;
/// The engine starts only with more fuel than this, and the start fills the tank.
constexpr float kFuelToStart = 100;
constexpr float kFullTank = 3000;

/// Turns the head by one axis of the look stick. Past the bound it falls back to the last value inside.
void turnLook(float& look, float& lastInside, float stick, float zoom) {
    constexpr float kBound = 400;
    if (stick == 0) return;
    // Values are remembered only below 399 but may move on up to 400, so the fallback lands inside
    // the bound and the head can turn again. A look of 399.5 is not stored; if it then reaches
    // 400.2, the next push of the stick restores the stored value.
    if (kBound - (std::abs(look) + 1) > 0) lastInside = look;
    if (std::abs(look) < kBound) {
        // The zoom slider scales the turning rate: 69 gives a factor of 0.5, and 19 gives none at
        // all.
        look += kStep * (stick * 0.5f) * ((zoom - 19) / 100);
    } else {
        look = lastInside;
    }
}

}  // namespace

void Ah64D::start() {
    scene().destroy(find("/guncamera/Spot Light"));
    body_ = object().get<RigidBody>();
    eposobj = object().child("eposobj");
    AudioSource->setClip(StartUp);
    findPilot();
    // An air start leaves ign and eign different and Passtart set, which Soundpl turns into a
    // running engine in the first step. Naming this object in choname lets obeyCommand accept the
    // pilot's commands.
    if (Passtart) {
        gaznegatif = 0;
        ign = TurbineState::Starting;
        eign = TurbineState::Off;
        Activate = 1;
        Oyuncukafa->get<OyuncuGozray>().choname = object().name();
    }
}

void Ah64D::findPilot() {
    ah64ibrelercam = find("ah64ibrelercam")->get<Camera>();
    Oyuncu = find(names::kPilot);
    Oyuncukafa = find(names::kHead);
}

void Ah64D::findControls() {
    ah64dhud = find(names::kHeadHud);
    joy1 = find(names::kStick)->get<SimpleJoystick>();
    joy2 = find(names::kLookStick)->get<SimpleJoystick>();
    Udtrimsl = find("UDtrim")->get<Slider>();
    Lrtrimsl = find("LRtrim")->get<Slider>();
}

void Ah64D::physicsStep() {
    // Taken before Soundpl or a command can change ign, so readers of eStart see one value
    // throughout the step.
    eStart = ign;
    if (!Oyuncu) findPilot();
    updateMonitor();
    body_->kinematic = Activate == 0;
    spinRotors();
    if (Activate == 0 && gaznegatif > kClockAtRest && Power >= 0) Power = 0;
    Soundpl();
    if (Activate == 0) parkedStep();
    if (Activate == 1 && !flownStep()) return;
    holdWreck();
}

void Ah64D::showEnterSigns(float switchScale) {
    for (const Door& door : kDoors) {
        const auto sign = object().child(door.sign);
        if (!sign) continue;
        sign->setLocalScale(1);
        sign->turn(0, kSignSpin * kStep, 0);
        // part() dereferences what it finds, so a door that has a sign must have its switch too.
        part(door.handle).setLocalScale(switchScale);
    }
}

void Ah64D::hideEnterSigns() const {
    for (const Door& door : kDoors) {
        const auto sign = object().child(door.sign);
        if (!sign || !shown(*sign)) continue;
        sign->setLocalScale(0);
        part(door.handle).setLocalScale(0);
    }
}

void Ah64D::parkedStep() {
    if (pilotAboard()) Oyuncu->get<Fpscontrolsc>().Exitarac();
    showEnterSigns(kParkedSwitchScale);
    ah64ibrelercam->setEnabled(false);
    if (const auto world = find(names::kWorldRoot); object().parent() != world) object().setParent(*world);
    takeSpeedMarker();
}

bool Ah64D::flownStep() {
    // Lrtrimsl is the last control that findControls looks up, so once it is set the others have
    // been looked up as well.
    if (!Lrtrimsl) findControls();
    // Runs before seatPilot, so a pilot who is attached in this step is served from the next one.
    if (pilotAboard()) serveSeatedPilot();
    ah64ibrelercam->setEnabled(true);
    // Outside the world root, which shifts around the vehicle flown.
    if (object().parent()) object().setParent(nullptr);
    updateGauges();
    aimGun();
    seatPilot();

    joy1xorj = joy1->jox;
    joy1yorj = joy1->joy;
    poseControls();
    turnHead();
    // Comes before the forces, so an engine told to stop gives no more lift or drive in this same
    // step.
    if (!obeyCommand()) return false;

    Altihesap();
    judgeContact();
    Donusler();
    sampleSpeed();
    updateReadouts();
    if (carptin == 1 || carptin == 2) {
        crash();
        return false;
    }

    if (engineRunning()) applyFlightForces();
    // With an empty tank the drag nearly vanishes, and the helicopter falls almost freely.
    body_->drag = fuel > 0 ? 1 : 0.01f;
    thv = find(names::kThrottle)->get<Slider>().value();
    return true;
}

void Ah64D::serveSeatedPilot() {
    const auto now = static_cast<float>(engine().clock().wallSecond());
    // Brings the panel back at most once per wall-clock second: if it is hidden again within the
    // same second, it stays hidden until the second changes.
    if (now != second && find(names::kHelicopterPanel)->localScale().x != 1) {
        showOwnPanel();
        second = now;
    }
    if (Power < kLevellingPower) levelOnGround();
    ah64dhud->setLocalScale(1);
    find(names::kVehiclePanel)->setLocalScale(1);
    leaveSpeedMarker();
    hideEnterSigns();
}

void Ah64D::showOwnPanel() const {
    find(names::kHelicopterPanel)->setLocalScale(1);
    find(names::kJetPanel)->setLocalScale(0);
}

void Ah64D::seatPilot() {
    // Only a pilot without a parent is attached; the placing on the seat below is repeated in each
    // flown step.
    if (!Oyuncu->parent()) {
        Oyuncu->setParent(object());
        showOwnPanel();
    }
    Oyuncu->placeAt(part(kSeat));
    Oyuncu->moveInWorld({0, 0.02f, 0});
}

void Ah64D::turnHead() {
    const SimpleJoystick& look = *joy2;
    if (lookkitil) {
        joy2xorj = look.jox;
        joy2yorj = look.joy;
    } else {
        const float zoom = find(names::kZoom)->get<Slider>().value();
        turnLook(joy2xorj, ejoy2xorj, look.jox, zoom);
        turnLook(joy2yorj, ejoy2yorj, look.joy, zoom);
    }
    const float range = look.MovementRange;
    // The angles are relative to the seat, so the head tilts with the helicopter. With a
    // MovementRange of 120, a look value of 400 gives 40 degrees of pitch or 60 of yaw.
    Oyuncukafa->setRotation(part(kSeat).rotation() *
                            euler(joy2yorj * range / 1200, -joy2xorj * range / 800, 0));
}

/// The gun and the sensor pod follow the gaze. Their models point along their own +y.
void Ah64D::aimGun() const {
    // Read before turnHead sets the head for this step, so the gun follows the direction set in
    // the step before.
    const Vec3 gaze = Oyuncukafa->eulerAngles();
    const Quat mount = euler(-92, gaze.y + 180, 0);
    const Quat gun = mount * euler(-gaze.x, 0, 0);
    part("gunm").setRotation(mount);
    part("gunm/gun").setRotation(gun);
    part("heliradar").setRotation(gun);
}

/// A command that cannot be carried out stays pending, and is tried again in the next step.
bool Ah64D::obeyCommand() {
    auto& gaze = Oyuncukafa->get<OyuncuGozray>();
    // Commands count only for the vehicle named in choname; for another one the step goes on as
    // usual.
    if (gaze.choname != object().name()) return true;

    if (gaze.durum == commands::kEngineOff) {
        if (spd == 0 && AirBorned == 0) {
            ign = TurbineState::Stopping;
            gaze.durum = "";
        }
        auto& message = find(names::kCockpitMessage)->get<Text>().text;
        if (spd > 0) message = "Speed not zero down throtle first";
        // Written last, so a helicopter that is both moving and airborne shows the landing
        // message.
        if (AirBorned != 0) message = "Landing first. I did Airborned";
    } else if (gaze.durum == commands::kEngineOn && ign != TurbineState::Running && fuel > kFuelToStart) {
        ign = TurbineState::Starting;
        fuel = kFullTank;
        gaze.durum = "";
    } else if (gaze.durum == commands::kExit && AirBorned == 0) {
        ign = TurbineState::Stopping;
        Activate = 0;
        gaze.durum = "";
        part(kExitSwitch).get<Switch>().durum = "";
        ah64dhud->setLocalScale(0, 1, 1);
        body_->drag = body_->angularDrag = 0;
        Oyuncu->get<Fpscontrolsc>().Exitarac();
        return false;
    } else if (gaze.durum == commands::kEnter) {
        part(kEnterSwitch).get<Switch>().durum = "";
        ah64dhud->setLocalScale(1);
        return false;
    }
    return true;
}

void Ah64D::crash() {
    part(kExitSwitch).get<Switch>().durum = "";
    body_->useGravity = true;
    // Recorded before patla lifts the wreck by 5, so holdWreck measures from the height of the
    // crash itself.
    carpmanoktasi = object().position();
    Power = newPower = 0;
    ign = TurbineState::Off;
    missionsOf(*this).Gamelevel = levels::kAborted;
    patla();

    // The pilot is thrown clear, facing the wreck.
    Oyuncu->setParent(nullptr);
    Oyuncu->setPosition(part("inmeyeri").position() + Vec3(0, 5, -5));
    Oyuncu->lookAt(object().position());
    // Keeps only the yaw of lookAt, so the pilot stands upright even when the wreck lies higher or
    // lower.
    Oyuncu->setRotation(euler(0, Oyuncu->eulerAngles().y, 0));
    // Ends the flown half, the only caller of crash, so the explosion is not set off again in the
    // next step.
    Activate = 0;
}

/// The explosion's timeline ends by deleting the helicopter.
void Ah64D::patla() {
    AudioSource->setPitch(1);
    AudioSource->stop();
    AudioSource->setLoop(false);
    gaznegatif = kClockAtRest;

    object().moveInWorld({0, 5, 20});
    scene().copy(*Oyuncu->get<Fpscontrolsc>().paat, &object()).setPosition(part("col").position());
    body_->constraints = Freeze::None;
    body_->kinematic = false;
    body_->angularDrag = 1;
}

void Ah64D::holdWreck() {
    // Positive once the wreck is below the crash height: crashed at 40 and now at 38.5, it is
    // raised by 1.5. This applies to carptin 1 only.
    const float sunk = carpmanoktasi.y - object().position().y;
    if (carptin == 1 && sunk > 0) object().moveInWorld({0, sunk, 0});
}

}  // namespace game
