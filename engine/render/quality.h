#pragma once

#include <array>

namespace engine {

/// What a quality level stands for. Level 1 is the first-run setting, and is tuned for a software renderer.
struct QualityPreset {
    /// Multiplies the distances at which meshes turn coarse or vanish.
    float detail;
    /// Pixels along one side of a shadow map; 0 for no shadows.
    int shadowSide;
    /// Upper limit of the shadow distance.
    float shadowReach;
    int pixelLights;
    /// Whether textures blend between their reduced sizes.
    bool trilinear;
    int anisotropy;
    /// Samples for each pixel of the screen; 0 for one.
    int samples;
};

inline constexpr std::array<QualityPreset, 6> kQualityPresets{{
    {0.7f, 0, 0, 0, false, 1, 0},
    {1.0f, 512, 160, 1, false, 1, 0},
    {1.3f, 1024, 250, 2, true, 1, 0},
    {1.6f, 1024, 400, 2, true, 1, 4},
    {2.0f, 2048, 600, 4, true, 4, 4},
    {3.0f, 2048, 1000, 4, true, 16, 4},
}};

}  // namespace engine
