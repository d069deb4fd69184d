#pragma once

#include <memory>

#include "game/shared/basics.h"

namespace engine {
class AudioSource;
class Sound;
struct RayHit;
}  // namespace engine

namespace game {

/// A guided missile. It sleeps on its station until launch(), then homes on its target along its own +z. One
/// whose name contains "AIM" is for aircraft, any other for ground targets. It works once per frame, and its
/// clock counts a physics step for each.
class Misilesc final : public Component {
public:
    /// Launched.
    bool Activate = false;
    /// The station it hung on, told to the launcher once the missile is clear of it.
    int misilenumber = 0;
    /// The launcher: a jet or a helicopter.
    Ref<Object> Arac;
    Ref<Object> Targetobj;

    void describe(Fields& fields) override;

    /// Without a target the missile is lost and the launcher's lock is cleared.
    void launch(Object& launcher, const Ref<Object>& target);
};

}  // namespace game
