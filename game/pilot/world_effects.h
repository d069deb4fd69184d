#pragma once

#include "game/shared/basics.h"

namespace engine {
class MeshRenderer;
}

// Small components that keep the world light and moving.
namespace game {

/// Shows a terrain tile's child "TerrainHQ" near the pilot and "TerrainLQ" far from him.
class terrainlodsc final : public Component {
public:
    float distance = 0;

    void describe(Fields& fields) override;
    void start() override;
    void lateFrame() override;

private:
    Ref<Object> hqter, lqter;
};

/// Deletes its object after five seconds.
class smokekill final : public Component {
public:
    float gerisay = 0;

    void describe(Fields& fields) override;
    void physicsStep() override;
};

/// Deletes its object after `lifetime`, counting one step length for each frame.
class tozkaldir final : public Component {
public:
    float currenttime = 0;
    float lifetime = 0;

    void describe(Fields& fields) override;
    void lateFrame() override;
};

/// Turns a radar antenna by the same angle in each frame.
class GndRadardonensc final : public Component {
public:
    void lateFrame() override;
};

/// Shifts the texture of its object's surface.
class Texoffsetchg final : public Component {
public:
    /// In 100,000ths of the texture.
    float farkx = 0, farkz = 0;
    Ref<MeshRenderer> oceanrend;

    void describe(Fields& fields) override;
    void lateFrame() override;
};

}  // namespace game
