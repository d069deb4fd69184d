#pragma once

#include <concepts>

#include "bake/toolkit/font.h"
#include "bake/toolkit/image.h"

namespace bake {

/// What a shape is filled with: one colour, or a function from the painter's coordinates to a colour.
class Paint {
public:
    Paint(Color color) : color_(color) {}
    template <std::invocable<Vec2> Function>
    Paint(Function colorAt) : colorAt_(std::move(colorAt)) {}

    Color at(Vec2 point) const { return colorAt_ ? colorAt_(point) : color_; }

private:
    Color color_;
    std::function<Color(Vec2)> colorAt_;
};

Paint linearGradient(Vec2 from, Color fromColor, Vec2 to, Color toColor);
Paint radialGradient(Vec2 center, float radius, Color inner, Color outer);

enum class Align { Left, Center, Right };

struct TextStyle {
    /// The height of a capital.
    float height = 16;
    Color color;
    Font font = Font::SansBold;
    Align align = Align::Center;
    float angle = 0;
    /// Below 1 makes the letters narrow.
    float stretch = 1;
};

/// Draws smooth-edged shapes over an image. Coordinates start as pixels, x right and y down, so angles run
/// clockwise from three o'clock. The first group of calls gives a new painter with other coordinates.
class Painter {
public:
    explicit Painter(Image& image);

    /// A painter that draws only inside `area`, across which its coordinates run as `coordinates` says: by
    /// default from 0 to 1. A negative width or height there reverses that axis.
    Painter within(Rect area, Rect coordinates = {}) const;
    Painter moved(Vec2 offset) const;
    Painter turned(float degrees) const;
    Painter scaled(Vec2 factors) const;

    /// Covers all that the painter may draw on.
    void fill(const Paint& paint) const;
    void rectangle(Rect rect, const Paint& paint, float cornerRadius = 0) const;
    void circle(Vec2 center, float radius, const Paint& paint) const;
    void polygon(const Outline& outline, const Paint& paint) const;
    /// An outline inside another that runs the other way is a hole.
    void polygons(const std::vector<Outline>& outlines, const Paint& paint) const;

    /// With square-cut ends.
    void line(Vec2 from, Vec2 to, float width, const Paint& paint) const;
    /// With round joints and ends.
    void path(const Outline& points, float width, const Paint& paint) const;
    /// A path that returns to its start.
    void loop(Outline points, float width, const Paint& paint) const;
    void frame(Rect rect, float width, const Paint& paint) const;
    void ring(Vec2 center, float radius, float width, const Paint& paint) const;
    void arc(Vec2 center, float radius, float fromAngle, float toAngle, float width,
             const Paint& paint) const;

    /// One line of UTF-8, with the middle of its capitals at the height of `anchor`.
    void text(Vec2 anchor, std::string_view text, const TextStyle& style) const;
    void picture(Rect rect, const Image& source) const;

    /// Replaces each pixel that the painter may draw on with `change(point, old colour)`.
    void filter(const std::function<Color(Vec2, Color)>& change) const;

private:
    Vec2 toPixels(Vec2 point) const { return origin_ + axes_ * point; }
    /// Enough points for a circle of that radius to look round.
    int pointsFor(float radius) const;

    Image* image_;
    Vec2 origin_{0};
    glm::mat2 axes_{1};
    /// The pixels that may be drawn on; the high corner is not among them.
    glm::ivec2 clipLow_{0}, clipHigh_;
};

}  // namespace bake
