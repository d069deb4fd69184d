#pragma once

#include <memory>
#include <string>

#include "game/shared/basics.h"

namespace engine {
class Animation;
class CharacterController;
class SoundClip;
class SoundSource;
}  // namespace engine

namespace game {

class OyuncuGozray;
class SimpleJoystick;

/// The pilot: on foot he walks, swims and hangs under his parachute; in a vehicle he is a child of its root
/// object, and the vehicle moves him. Vehicles seat him by making him their child; Exitarac() is the way out.
class Fpscontrolsc final : public Component {
public:
    /// Play is on: a level or free flight.
    bool GameStart = false;
    /// Lets the world run behind the main menu until the first level starts.
    bool demo = false;
    std::string team;

    /// The vehicle that he sits in and its name, as of his last step; none and "" on foot.
    Ref<Object> ucak;
    std::string parent;

    /// Height over the sea bed, and over whatever lies below his feet (0 if nothing does).
    float altitude = 0, altitud = 0;
    bool isgnd = false;
    /// Size of the parachute: 0 folded, about 1 open.
    float paraşüt = 0;
    /// Rises toward `Maxwalkspeed` while the stick is held.
    float walkspeed = 0, Maxwalkspeed = 1;
    /// Walking velocity in world units per second.
    Vec3 speed{0};
    /// 1 while he steps back from something right in front of his head.
    int carptin = 0;
    /// Head pitch in degrees; up is negative.
    float kafayukselis = 0;
    /// The stick strafes, and only the look stick turns him.
    bool lookkitil = false;

    /// Frames in the last whole second; 0 until one has passed.
    float fps = 0;
    /// The quality level that the quality buttons last chose.
    int QuLevel = 0;
    /// Holds the trim sliders at 0.
    bool TrimmerLocked = false;

    Ref<Object> WORLD_DUZELT;
    Ref<Object> MapCamera;
    /// The ocean surface, shown on foot only.
    Ref<Object> Water4Advanced;
    /// The explosion template.
    Ref<Object> paat;
    /// What the mission markers play, and on what.
    std::shared_ptr<SoundClip> chksound, chkfinishsound, hedefsound, hedeffinishsound;
    Ref<SoundSource> Ausgeneral;
    Ref<Animation> ani;
    Ref<CharacterController> cc;

    bool playing() const { return GameStart || demo; }
    /// The vehicle that he sits in at this moment, or nullptr.
    Object* vehicle() const;

    /// Leaves the vehicle, which goes back under the world root. Does nothing on foot.
    void Exitarac();
    /// Switches on the water that he can swim in, and hides the mesh that stands in for it.
    void useDeepWater();
    /// The decoy button.
    void Chafflareat();
    /// Each is named for the button that it hides: TrimmerUnlock() locks the trims.
    void TrimmerLock() { lockTrims(false); }
    void TrimmerUnlock() { lockTrims(true); }
    /// The quality buttons: one level up, one down.
    void Qualarti();
    void Qualeksi();

    void describe(Fields& fields) override;
    void created() override;
    void start() override;
    void physicsStep() override;
    void lateFrame() override;
    void collisionBegan(Collider& other) override;

private:
    // pilot.cpp
    void sit(Object& vehicle);
    void showVehicleControls(Object& vehicle);
    void boardChosenVehicle();
    void placeHead();
    void setBodyCollider(bool on);
    void lockTrims(bool locked);

    // on_foot.cpp
    void stepOnFoot();
    void restoreSurroundings();
    void measureGround();
    void workParachute();
    void standUpright();
    void pitchHead(const SimpleJoystick& look, float zoom);
    void walk(const SimpleJoystick& stick);
    void strafe(const SimpleJoystick& stick);
    void rampSpeed(bool pushing, float perSecond);
    void animate(const SimpleJoystick& stick);
    void turnWalking(const SimpleJoystick& stick, const SimpleJoystick& look, float rate);
    void turnStrafing(const SimpleJoystick& look, float rate);

    /// The body, the head, its rest pose, and where it is put after each step.
    Ref<Object> vucut, kafa, kafaorj, Camorjpos;
    Ref<OyuncuGozray> oyuncugozray;
    /// Frames counted since `fpstime`, in seconds of scene time.
    int fpscount = 0;
    float fpstime = 0;
};

/// The pilot of the scene that `user` is in. Throws MissingError if there is none.
Fpscontrolsc& pilotOf(const Component& user);

}  // namespace game
