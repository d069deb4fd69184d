#pragma once

#include <span>

#include "bake/toolkit/painter.h"

namespace bake {

/// A white sign that widgets tint. Its painter runs from -50 to 50 both ways, y down.
struct Icon {
    const char* name;
    void (*draw)(const Painter&);
    int pixels = 96;
};

inline constexpr Color kInk = colors::kWhite;
inline constexpr Color kFaintInk{1, 1, 1, 0.45f};
inline constexpr float kStroke = 8;

/// Fills the shape whose right half is given, from top to bottom.
void mirrored(const Painter& painter, Outline rightHalf, Color color = kInk);
/// From `from`, with its point at `to`.
void arrow(const Painter& painter, Vec2 from, Vec2 to);

/// Seen from above, nose up.
void drawF16(const Painter& painter);
void drawSu27(const Painter& painter);
void drawHelicopter(const Painter& painter);

std::span<const Icon> menuIcons();
std::span<const Icon> flightIcons();

}  // namespace bake
