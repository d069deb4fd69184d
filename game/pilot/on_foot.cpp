// The pilot's step while he is not in a vehicle.

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/animation.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/slider.h"
#include "game/pilot/pilot.h"
#include "game/pilot/settings_panel.h"
#include "game/pilot/touch_stick.h"
#include "game/shared/names.h"

namespace game {
namespace {

/// His origin is 0.85 above his feet.
constexpr float kGroundedBelow = 0.9f;
// Tested against altitud, and just while the parachute is folded at exactly 0.
constexpr float kParachuteOpensAbove = 20;
/// From this size on he hangs under the canopy.
constexpr float kParachuteCarries = 0.8f;
constexpr float kObstacleReach = 0.2f;
// Up is negative. pitchHead() tests these before it adds, so a step may end slightly beyond one.
constexpr float kHighestGaze = -100, kLowestGaze = 60;

/// Units per second for a stick deflection, before the ramp. Pushing up or right gives a positive speed.
float stickSpeed(float deflection, const SimpleJoystick& stick) {
    // The deflection counts as a share of MovementRange: a value of -MovementRange gives 1 / (30 *
    // kStep), whatever the range is.
    return -100 * deflection / (stick.MovementRange * kStep * 3000);
}

}  // namespace

// The order matters: measureGround() sets isgnd and altitud for workParachute(), and pitchHead()
// updates kafayukselis before the turns build the head's rotation from it. He moves before the
// sticks turn him, so a turn affects his path from the next step on.
void Fpscontrolsc::stepOnFoot() {
    restoreSurroundings();
    measureGround();
    workParachute();
    standUpright();

    const auto& stick = find(names::kStick)->get<SimpleJoystick>();
    const auto& look = find(names::kLookStick)->get<SimpleJoystick>();
    // A narrow view turns slowly, and sees shadows farther away.
    const Slider& zoomSlider = find(names::kZoom)->get<Slider>();
    // A slider value of half the range gives a zoom of 0.5, a turnRate of 0.33 and a
    // shadowDistance of 800.
    const float zoom = zoomSlider.value() / (zoomSlider.max - zoomSlider.min);
    const float turnRate = zoom / 1.5f;
    engine().graphics().shadowDistance = 400 / zoom;
    pitchHead(look, zoom);

    // The name, unlike the reference, also tells of a vehicle that has been deleted.
    if (ucak || !parent.empty()) {
        // Reached once after he has left a vehicle: sit() filled both and shrank the model to 0,
        // so the model is brought back here.
        ucak = nullptr;
        parent.clear();
        object().child("ArmyPilot")->setLocalScale(1);
    }

    if (lookkitil) {
        strafe(stick);
        turnStrafing(look, turnRate);
    } else {
        walk(stick);
        turnWalking(stick, look, turnRate);
    }
    animate(stick);
}

// Undoes what sit() changed, at each step on foot. An active ocean surface is the sign that the
// water part is already done, since sit() switches it off.
void Fpscontrolsc::restoreSurroundings() {
    find(names::kHeadHud)->setLocalScale(0, 1, 1);
    setBodyCollider(true);
    if (Object& panel = *find(names::kVehiclePanel); shown(panel)) panel.setLocalScale(0);

    if (Water4Advanced->active()) return;
    Water4Advanced->setActive(true);
    if (const Ref<Object> waterBelow = find("Mywateraltimdaki"))
        waterBelow->get<MeshRenderer>().setEnabled(true);
    if (altitude < 150) useDeepWater();
}

void Fpscontrolsc::useDeepWater() {
    find(names::kSettingsPanel)->get<Volumecontrol>().Mywateryuksek->setActive(true);
    find("water_zemingorsel")->get<MeshRenderer>().setEnabled(false);
}

void Fpscontrolsc::measureGround() {
    const auto ground = engine().physics().raycast(object().position(), -object().up());
    // No hit gives 0, which is below kGroundedBelow, so with nothing beneath him he counts as
    // grounded and no parachute opens.
    altitud = ground ? ground->distance : 0;
    isgnd = altitud < kGroundedBelow;
}

void Fpscontrolsc::workParachute() {
    if (isgnd) {
        if (paraşüt <= 0 || paraşüt >= 10) return;
        // Folding from 1 takes 0.05 seconds. The clamp to exactly 0 matters, because opening tests
        // for equality with 0.
        paraşüt = std::max(paraşüt - 20 * kStep, 0.0f);
    } else {
        // The 0.2 is a seed that gets past the next check; at 4 per second the canopy is full
        // about 0.2 seconds later.
        if (altitud > kParachuteOpensAbove && paraşüt == 0) paraşüt = 0.2f;
        if (paraşüt <= 0 || paraşüt >= 1) return;
        paraşüt += 4 * kStep;
    }
    find("paraşütorjin")->setLocalScale(paraşüt);
}

/// Turns him until the markers beside and ahead of him are level with him.
void Fpscontrolsc::standUpright() {
    Object& body = *vucut;
    // The turn equals the marker's height difference, so it shrinks as he levels and ends at 0.
    body.turn(0, 0, body.child("Langel")->position().y - body.position().y);
    body.turn(body.child("Bangel")->position().y - body.position().y, 0, 0);
}

void Fpscontrolsc::pitchHead(const SimpleJoystick& look, float zoom) {
    // Only the limit he is moving toward is checked, so from beyond either one he can still come
    // back.
    const bool free = look.joy < 0 ? kafayukselis > kHighestGaze : kafayukselis < kLowestGaze;
    if (free) kafayukselis += zoom * (look.joy / (18000 / look.MovementRange) / 10);
}

void Fpscontrolsc::walk(const SimpleJoystick& stick) {
    Object& body = *vucut;
    // The factor walkspeed + 1 starts at 1, so he sets off at once, and it reaches about 2 with
    // the default Maxwalkspeed.
    speed = body.forward() * ((walkspeed + 1) * stickSpeed(stick.joy, stick));
    rampSpeed(stick.joy != 0, 5);

    const auto obstacle = engine().physics().raycast(kafaorj->position(), speed);
    carptin = obstacle && &obstacle->object() != &body && obstacle->distance != 0 &&
              obstacle->distance < kObstacleReach;
    if (carptin == 1) {
        walkspeed = 0.1f;
        // stick.joy has the opposite sign to the walking speed, so this goes against the walk,
        // with a small lift. The lowered walkspeed restarts the ramp.
        body.move(0, 0.05f, stick.joy / (stick.MovementRange * kStep * 1000));
        carptin = 0;
        return;
    }
    const Ref<Object> surface = find(names::kWaterSurface);
    const bool swimming = surface && surface->position().y > body.position().y;
    cc->move(swimming ? speed / 3.0f : speed);
}

void Fpscontrolsc::strafe(const SimpleJoystick& stick) {
    // The rotation turns the stick's two axes into his own sideways and forward directions. There
    // is no + 1 as in walk(), so a walkspeed of 0 means no movement.
    speed = object().rotation() *
            (walkspeed * Vec3(stickSpeed(stick.jox, stick), 0, stickSpeed(stick.joy, stick)));
    rampSpeed(stick.joy != 0, 500);
    cc->move(speed);
}

void Fpscontrolsc::rampSpeed(bool pushing, float perSecond) {
    // The limit is tested before the increment, so the last one may pass Maxwalkspeed by up to
    // perSecond * kStep.
    if (pushing && walkspeed < Maxwalkspeed) walkspeed += perSecond * kStep;
    // Below 0 the controls would be reversed.
    if (!pushing && walkspeed > 0.2f) walkspeed = std::max(walkspeed - perSecond * kStep, 0.0f);
}

void Fpscontrolsc::animate(const SimpleJoystick& stick) {
    if (stick.jox == 0 && stick.joy == 0) return ani->play("Idle");
    // A tie counts as running. A positive jox is left because stickSpeed() turns it into a
    // negative sideways speed.
    if (std::abs(stick.jox) > std::abs(stick.joy))
        return ani->play(stick.jox > 0 ? "Strafe Left" : "Strafe Right");
    const char* const run = stick.joy < 0 ? "Run_Forwards" : "Run_backwards";
    ani->setSpeed(run, 4);
    ani->play(run);
}

void Fpscontrolsc::turnWalking(const SimpleJoystick& stick, const SimpleJoystick& look, float rate) {
    Object& body = *vucut;
    // Under the canopy the walking stick no longer turns him, and the look stick does so at a
    // fifth of its strength on the ground.
    if (paraşüt > kParachuteCarries) {
        body.turn(0, rate * look.jox / -500, 0);
        kafa->setRotation(body.rotation() * euler(rate * kafayukselis, 0, 0));
        // The head hangs under the body, so its own rotation would hold the pitch alone and never spin him.
        body.turn(0, kafa->rotation().y, 0);
    } else {
        body.turn(0, rate * stick.jox / -40 - rate * look.jox / 100, 0);
        kafa->setRotation(body.rotation() * euler(kafayukselis, 0, 0));
    }
}

void Fpscontrolsc::turnStrafing(const SimpleJoystick& look, float rate) {
    object().turn(0, rate * look.jox / -500, 0);
    kafa->setRotation(object().rotation() * euler(rate * kafayukselis, rate * look.jox / 100, 0));
}

}  // namespace game
