#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/shared/basics.h"

namespace engine {
class Camera;
class RigidBody;
class Slider;
class SoundClip;
class SoundSource;
}  // namespace engine

namespace game {

class SimpleJoystick;

enum class TurbineState {
    Off = 0,
    Starting = 1,
    Stopping = 2,
    Running = 3,
    /// Only in `eign`: no state has been handled yet.
    Unknown = 10,
};

/// The AH-64D. Its nose points along its own -z. It is a physics body that lift and drive push, and that the
/// stick turns directly. One topic to a file: helicopter.cpp (the step, seat, commands and crash),
/// flight.cpp, turbines.cpp and displays.cpp.
class Ah64D final : public Component {
public:
    /// The value of `sabitAltitude` and `sabithiz` that switches the hold off.
    static constexpr float kHoldOff = -1;
    /// The start-up clock `gaznegatif` of an engine at rest.
    static constexpr float kClockAtRest = -75;
    /// Within this pitch measure the helicopter counts as level.
    static constexpr float kLevelPitch = 0.6f;

    // Set-up

    /// The team group; the helicopter is dead without it.
    std::string team;
    /// Air start: it begins flown and with the engine running.
    bool Passtart = false;
    /// 0 parked, 1 flown by the player.
    int Activate = 0;
    /// Crash flag: 0 intact, 1 or 2 crashed.
    float carptin = 0;
    /// Where it crashed; the wreck does not sink below.
    Vec3 carpmanoktasi{0};
    /// Gun rounds.
    int mermi = 2000;

    // Engine

    /// Played forward to start the engine and backward to stop it. The start lasts a second less than it.
    std::shared_ptr<SoundClip> StartUp;
    std::shared_ptr<SoundClip> ELoop;
    Ref<SoundSource> AudioSource;
    TurbineState ign = TurbineState::Off;
    /// The state that the engine sequence last handled, so that it sees each change once.
    TurbineState eign = TurbineState::Unknown;
    /// `ign` at the beginning of the step; the state that others read.
    TurbineState eStart = TurbineState::Off;
    /// Start-up clock in seconds: -80 never started, -75 at rest, 0 running.
    float gaznegatif = -80;
    /// Where `StartUp` resumes, in seconds.
    float Soundn = 0;
    /// Length of the clip started last, in seconds.
    float Soundlenght = 0;
    /// How much nearness to the pilot raises the engine's volume.
    float dst = 0;
    float fuel = 2000;

    // Flight

    /// Rotor power: up to 13 while starting, then following `newPower`.
    float Power = 0;
    /// The power that the collective asks for.
    float newPower = 0;
    /// The collective at the end of the last flown step.
    float thv = 0;
    /// The power above which the stick counts as a lift-off.
    float kalkishizi = 0;
    /// 1 in the air, 0 on the ground.
    float AirBorned = 0;
    /// Height above whatever lies below.
    float Altitude = 0;
    /// Height above the world root.
    float ozgurAltitude = 0;
    /// Altitude hold: the `ozgurAltitude` to keep, or kHoldOff.
    float sabitAltitude = 0;
    /// Altitude hold: the least `Altitude` to keep.
    float sabitwAltitude = 0;
    /// Speed hold: the `spd2` up to which the drive lever pushes, or kHoldOff.
    float sabithiz = 0;
    /// Pitch: how far "Forwardobj" lies below the root, so positive with the nose down.
    float Ucakbangel = 0;
    /// Roll: how far "Leftobj" lies below the root, within 0.2.
    float Ucaklangel = 0;
    /// Whether the side trim slides the helicopter rather than turning it.
    bool Autotrim = true;

    // Speed

    /// A scene value that "Engine Off" and the gun's rounds read.
    float spd = 0;
    /// The speed shown: twice the units a second, whole, negative with the nose up.
    float spd2 = 0;
    /// Level distance between the last two samples.
    float speed = 0;
    /// Seconds between samples.
    float hizolctime = 0.2f;
    float hizolcsay = 0;
    /// Marks the last sample. In flight it hangs under the world root, so that it shifts with the world.
    Ref<Object> eposobj;
    /// Where the marker and the helicopter were at the last sample.
    Vec3 epos{0}, ypos{0};

    // Sticks, in the touch sticks' units: right and up are negative

    /// The flight stick in this step.
    float joy1xorj = 0, joy1yorj = 0;
    /// The flight stick, smoothed.
    float joy1x = 0, joy1y = 0;
    /// `joy1yorj` of the last step with the engine running.
    float joy2yorjes = 0;
    /// Where the head is turned, within about 400 either way.
    float joy2xorj = 0, joy2yorj = 0;
    /// The last head values inside those bounds.
    float ejoy2xorj = 0, ejoy2yorj = 0;
    /// Whether the look stick sets the head's direction rather than turning it.
    bool lookkitil = false;

    // Displays

    /// `Altitude` at the last gauge update, and the seconds since.
    float Eirtifa = 0;
    float Eirtifasayac = 0;
    /// The wall-clock second in which the helicopter's panel was last brought back.
    float second = 0;

    void describe(Fields& fields) override;
    void start() override;
    void physicsStep() override;

    /// Lets the spinning "Enter" signs and their switches be seen, the switches at the given scale.
    void showEnterSigns(float switchScale);

private:
    Object& part(std::string_view path) const { return *object().child(path); }
    bool pilotAboard() const { return Oyuncu->parent() == &object(); }
    bool engineRunning() const { return ign == TurbineState::Running && eign == TurbineState::Running; }

    // helicopter.cpp
    void findPilot();
    void findControls();
    void hideEnterSigns() const;
    void parkedStep();
    /// False if the pilot's command or a crash has ended the step.
    bool flownStep();
    void serveSeatedPilot();
    void showOwnPanel() const;
    void seatPilot();
    void turnHead();
    void aimGun() const;
    /// False if the command ends the step.
    bool obeyCommand();
    void crash();
    void patla();
    void holdWreck();

    // flight.cpp
    void levelOnGround();
    void Altihesap();
    void judgeContact();
    void Donusler();
    void Gecikmelidonus();
    void pitchByStick();
    void rollAndYawByStick();
    void applyTrims();
    void leaveSpeedMarker();
    void takeSpeedMarker();
    void sampleSpeed();
    void applyFlightForces();
    float lift(float response, float power) const;
    void drive(float response);

    // turbines.cpp
    void Soundpl();
    void setEngineVolume();
    /// False if the tank is empty.
    bool burnFuel();
    void beginStarting();
    void keepStarting();
    void beginRunning(float power);
    void beginStopping();
    void keepStopping();
    void cueStartUp();

    // displays.cpp
    void updateMonitor();
    void spinRotors() const;
    void updateGauges();
    void poseControls() const;
    void updateReadouts() const;
    void followWithMap() const;

    Ref<RigidBody> body_;
    /// The pilot's body and head.
    Ref<Object> Oyuncu, Oyuncukafa;
    /// Films the bar gauges for their display.
    Ref<Camera> ah64ibrelercam;
    /// The head-up display, the flight and look sticks, and the trims; found when it is first flown.
    Ref<Object> ah64dhud;
    Ref<SimpleJoystick> joy1, joy2;
    Ref<Slider> Udtrimsl, Lrtrimsl;
};

}  // namespace game
