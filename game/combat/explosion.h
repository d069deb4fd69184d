#pragma once

#include <memory>

#include "game/shared/basics.h"

namespace engine {
class SoundClip;
}

namespace game {

/// An explosion. Nothing has hit points: an explosion is made a child of what was hit, plays its timeline
/// there, and at the end deletes that parent, unless it is scenery or the pilot. One without a parent is gone
/// after a step.
class Paatsc final : public Component {
public:
    /// The timeline's clock in seconds.
    float yoket = 0;
    /// When the timeline ends.
    float theend = 5;
    /// Templates of the flash and the smoke.
    Ref<Object> explos, karaduman;
    std::shared_ptr<SoundClip> fireses;

    void describe(Fields& fields) override;
    void start() override;
    void physicsStep() override;
    /// Keeps the explosion burning through this step, a little after its first smoke: its victim neither
    /// shrinks nor goes. A falling wreck is held until it is down.
    void hold();

private:
    void sound();
    void wither(Object& victim);
    void flash(const Object& victim, const char* name);
    void finish(Object& victim);
    void destroyVictim(Object& victim);

    bool held_ = false;
};

/// One of the two flashes of an explosion. Its clock counts a physics step for each frame.
class Explossc final : public Component {
public:
    /// Its lifetime.
    float theend = 1;
    std::shared_ptr<SoundClip> exploses;

    void describe(Fields& fields) override;
    void lateFrame() override;

private:
    float yoket = 0;
};

/// A fuel barrel, which explodes shortly after something has knocked it away.
class varil_fuel final : public Component {
public:
    Ref<Object> paat;

    void describe(Fields& fields) override;
    void physicsStep() override;

private:
    /// The fuse in seconds; 0 while it is not lit.
    float tetikle = 0;
};

}  // namespace game
