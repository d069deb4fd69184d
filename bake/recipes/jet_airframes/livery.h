#pragma once

#include "bake/toolkit/toolkit.h"

namespace bake {

/// A jet's paint: its views from above, from below and from both sides in one picture. Each triangle of the
/// skin shows the view that it faces most.
class Livery {
public:
    /// The box around the airframe, and the colour it starts with.
    Livery(Bounds extent, Color primer);

    /// These paint in the jet's metres, as (z, x). The underside is mirrored from the left half.
    Painter top();
    Painter bottom();
    /// As (z, y).
    std::array<Painter, 2> sides();

    /// Paints the left half of the view from above, and its mirror image.
    void onBothWings(const std::function<void(const Painter&)>& paint);
    /// Lettering that reads forward on either side.
    void writeOnSides(Vec2 at, std::string_view text, const TextStyle& style);
    /// Adds grime, streaked along the airflow.
    void weather();

    /// Gives a mesh in the jet's metres its texture coordinates.
    Mesh wrap(Mesh mesh) const;
    const Image& picture() const { return picture_; }

private:
    /// A part of the picture, in pixels, and the metres that it spans.
    struct View {
        Rect pixels, metres;
    };

    Painter painterOf(const View& view) { return Painter(picture_).within(view.pixels, view.metres); }
    Vec2 uvIn(const View& view, Vec2 point) const;

    Image picture_;
    View top_, bottom_, left_, right_;
};

void panelLine(const Painter& painter, const Outline& points);
/// Lines across the airframe at each z, between two values of the view's other axis.
void frameLines(const Painter& painter, std::initializer_list<float> zs, float from, float to);
void hatches(const Painter& painter, std::initializer_list<Rect> rects);
Outline star(Vec2 center, float radius, float pointAngle);

}  // namespace bake
