#pragma once

#include <algorithm>
#include <string>

#include "engine/render/graphics.h"
#include "tests/support/test_world.h"

/// A small screenshot of a test's world.
class Picture {
public:
    explicit Picture(TestWorld& world) {
        world.engine().graphics().setScreenSize(kSide, kSide);
        bitmap_ = world.engine().graphics().screenshot();
    }

    /// Red, green and blue from 0 to 1 at a place from (0, 0), top left, to (1, 1).
    engine::Vec3 at(float x, float y) const {
        const std::uint8_t* pixel =
            &bitmap_.pixels[4 * (static_cast<int>(y * kSide) * kSide + static_cast<int>(x * kSide))];
        return engine::Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }

    /// "red", "green" or "blue" if that stands out there, else "none".
    std::string hueAt(float x, float y) const {
        const engine::Vec3 color = at(x, y);
        constexpr const char* kNames[] = {"red", "green", "blue"};
        for (int i = 0; i < 3; ++i) {
            if (color[i] > 0.1f + std::max(color[(i + 1) % 3], color[(i + 2) % 3])) return kNames[i];
        }
        return "none";
    }

private:
    static constexpr int kSide = 128;

    engine::Bitmap bitmap_;
};
