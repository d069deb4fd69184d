#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/shared/basics.h"

namespace engine {
class SoundClip;
class SoundSource;
struct RayHit;
}  // namespace engine

namespace game {

/// A guided missile. It sleeps on its station until launch(), then homes on its target along its own +z. One
/// whose name contains "AIM" is for aircraft, any other for ground targets. It works once per frame, and its
/// clock counts a physics step for each.
class Misilesc final : public Component {
public:
    /// Launched; and the first frame after that has been handled.
    bool Activate = false, Eactivate = false;
    /// The station it hung on, told to the launcher once the missile is clear of it.
    int misilenumber = 0;
    /// The launcher: a jet or a helicopter.
    Ref<Object> Arac;
    Ref<Object> Targetobj;
    /// The target's designation box, hidden by the hit.
    Ref<Object> td_carpmayacaksin;

    /// Units per frame; 0 until it is launched.
    float speed = 0;
    /// It speeds up until it is 100 faster than this.
    float Maxspeed = 70;
    /// The clock, and the reading at which the missile gives up.
    float zaman = 0, lifetime = 20;
    /// The smoothed aim point. It is measured from the world root, and so moves with the world.
    Vec3 firstvec{0};
    /// Distance to the target in the last homing frame.
    float eskiDistance = 0;

    /// Templates of the trail and the explosion.
    Ref<Object> misilsmoke, paat;
    /// The seeker, from which it looks at the target, and the mark that shows it from afar.
    Ref<Object> Raygoz, gosterici;
    Ref<SoundSource> Aus1;
    std::shared_ptr<SoundClip> sesim;

    void describe(Fields& fields) override;
    void start() override;
    void lateFrame() override;

    /// Without a target the missile is lost and the launcher's lock is cleared.
    void launch(Object& launcher, const Ref<Object>& target);

private:
    bool seeksAircraft() const { return contains(object().name(), "AIM"); }
    Vec3 worldOrigin() const;

    void showTeam();
    bool outlived();
    void arm();
    void fly();
    void ignite();
    void home();
    bool fallForDecoy();
    void burstOn(Object& decoy);
    std::optional<RayHit> lookAtTarget();
    void leaveStation();
    bool strike(const RayHit& hit);
    void steer();
    void showIndicator();
    void vanish();

    Ref<Object> FPSVucut;
    std::vector<Ref<Object>> trails_;
};

}  // namespace game
