// The paint: three views of the whole helicopter, one above the other, each projected onto the faces that
// look its way.

#include "bake/recipes/ah64d/ah64d.h"

namespace bake::ah64d {
namespace {

constexpr Vec2 kSize{2048, 1024};
// The strips are 340 pixels high with 2 between them, and together fill the image: 684 + 340 =
// 1024. Each view has its own strip because lettering and details differ from one side to the
// other.
constexpr Rect kLeftView{0, 0, 2048, 340}, kRightView{0, 342, 2048, 340}, kTopView{0, 684, 2048, 340};
/// What the views cover: z across, and y or x up.
constexpr Rect kSideExtent{-6, 4.9f, 14.6f, -4.4f}, kTopExtent{-6, 2.6f, 14.6f, -5.2f};

constexpr Color kSeam = rgb(0x1c2116, 0.6f);
constexpr Color kStencil = rgb(0x15170f, 0.9f);
constexpr Color kCaution = rgb(0xd8b23a);

// Takes the point's share of the extent and finds the same share of the strip, as a texture
// coordinate. Both extents have a negative height, which turns the upward axis into the picture's
// downward one: on a side view y 4.9 gives 0, the top of the strip, and y 0.5 gives (0.5 - 4.9) /
// -4.4 = 1.
Vec2 placeIn(Rect view, Rect extent, Vec2 point) {
    return view.toUv(kSize).at({(point.x - extent.x) / extent.width, (point.y - extent.y) / extent.height});
}

void basePaint(const Painter& view) {
    const Noise noise(64);
    view.fill([&](Vec2 at) {
        // The streaks are sampled ten times as densely along z as across it, so they come out
        // narrow and run down the sides, like rain marks.
        const float blotches = noise.fractal(at * 0.8f, 4), streaks = noise.at(at * Vec2(9, 0.9f));
        return shade(kOlive, 1 + 0.09f * blotches + 0.025f * streaks);
    });
}

/// A removable panel, weathered a little differently from its neighbours.
void hatch(const Painter& view, Rect rect) {
    // The tone depends only on where the panel lies, so a panel drawn at the same place on both
    // sides weathers alike.
    const float tone = Noise(7).speckle(Vec2(rect.x, rect.y) * 10.0f);
    // Lighter panels get an opacity from 0.04 just above tone 0.5 to 0.11 at tone 1, darker ones
    // from 0.04 at tone 0 to 0.14 at 0.5, so even the faintest panel still shows.
    view.rectangle(rect,
                   tone > 0.5f ? rgb(0xc8d0a8, 0.14f * tone - 0.03f) : rgb(0x10140c, 0.04f + 0.2f * tone));
    view.frame(rect, 0.016f, kSeam);
    // Rivets start 0.06 in from one end and stop 0.03 short of the other: a panel 1.0 long gets
    // eight in each row, at 0.06 to 0.90.
    for (float x = rect.x + 0.06f; x < rect.x + rect.width - 0.03f; x += 0.12f) {
        for (float y : {rect.y + 0.045f, rect.y + rect.height - 0.045f}) view.circle({x, y}, 0.01f, kSeam);
    }
}

void vent(const Painter& view, Rect rect) {
    view.rectangle(rect, rgb(0x14170f, 0.85f), 0.03f);
    for (float x = rect.x + 0.05f; x < rect.x + rect.width; x += 0.06f)
        view.line({x, rect.y}, {x, rect.y + rect.height}, 0.018f, shade(kOlive, 0.85f));
}

/// `reading` is 1 where text runs toward the tail, -1 where it runs toward the nose.
void paintSide(const Painter& view, float reading) {
    basePaint(view);
    // Grime on the belly, fading out by y 1.5. It goes on before the seams and lettering so that
    // they stay crisp.
    view.fill(linearGradient({0, 0.8f}, rgb(0x14160e, 0.4f), {0, 1.5f}, rgb(0x14160e, 0)));
    for (float z : {-4.9f, -2.45f, -0.95f, 3.0f, 3.8f, 4.6f, 5.4f, 6.2f, 6.9f})
        view.line({z, 0.8f}, {z, 3.5f}, 0.014f, kSeam);
    view.line({2.6f, 1.62f}, {7.6f, 1.5f}, 0.014f, kSeam);
    for (const Rect& rect :
         {Rect{-4.2f, 1.08f, 1.0f, 0.42f}, Rect{-3.1f, 1.08f, 1.2f, 0.42f}, Rect{-1.8f, 1.08f, 1.1f, 0.42f},
          Rect{0.7f, 1.12f, 0.9f, 0.4f}, Rect{-3.9f, 1.72f, 0.7f, 0.24f}, Rect{-2.2f, 1.8f, 0.9f, 0.36f},
          Rect{0.0f, 2.38f, 0.85f, 0.56f}, Rect{0.92f, 2.38f, 0.8f, 0.56f}, Rect{-0.75f, 3.08f, 0.6f, 0.26f},
          Rect{2.35f, 1.3f, 0.55f, 0.5f}, Rect{7.3f, 2.55f, 0.5f, 0.6f}})
        hatch(view, rect);
    for (const Rect& rect :
         {Rect{-0.5f, 1.16f, 0.5f, 0.26f}, Rect{1.1f, 2.66f, 0.45f, 0.18f}, Rect{0.2f, 3.1f, 0.7f, 0.2f}})
        vent(view, rect);
    // Exhaust soot. The stretch makes the circle an ellipse that reaches 1.68 along z but only 0.7
    // up and down.
    view.moved({3.1f, 2.4f})
        .scaled({2.4f, 1})
        .circle({}, 0.7f, radialGradient({}, 0.7f, rgb(0x0c0c0a, 0.6f), rgb(0x0c0c0a, 0)));

    // The view's y runs up while text is laid out downward, so -1 sets the letters upright. On the
    // right side z runs from the reader's right to his left, and `reading` mirrors the words to
    // match.
    const auto write = [&](Vec2 at, std::string_view words, float height, Color color) {
        view.moved(at).scaled({reading, -1}).text({}, words, {.height = height, .color = color});
    };
    write({4.2f, 1.45f}, "ARMY", 0.3f, kStencil);
    write({-3.7f, 1.29f}, "264", 0.22f, rgb(0xcfd3bd, 0.85f));
    write({-2.75f, 1.88f}, "RESCUE", 0.075f, kCaution);
    // Drawn without `write`, so it points toward the nose on both sides.
    view.polygon({{-3.18f, 1.88f}, {-3.05f, 1.94f}, {-3.05f, 1.82f}}, kCaution);
    view.rectangle({5.55f, 1.1f, 0.2f, 0.8f}, rgb(0x3a6fb8));
    write({6.45f, 1.42f}, "DANGER", 0.1f, kCaution);
    view.line({-0.22f, 2.25f}, {-0.22f, 3.05f}, 0.05f, rgb(0x9c3226, 0.85f));
}

void paintTop(const Painter& view) {
    basePaint(view);
    view.rectangle({-5.5f, -0.36f, 1.1f, 0.72f}, rgb(0x1d201b, 0.85f));
    for (float z : {-0.95f, 1.3f, 2.1f, 3.0f, 3.8f, 4.6f, 5.4f, 6.2f})
        view.line({z, -0.6f}, {z, 0.6f}, 0.016f, kSeam);
    for (float side : {1.0f, -1.0f}) {
        // Mirrors x about the centre line, so each detail below is given once, for positive x.
        const Painter half = view.scaled({1, side});
        half.rectangle({-3.7f, 0.7f, 2.9f, 0.26f}, rgb(0x24261f, 0.85f), 0.04f);  // walkway
        for (const Rect& rect : {Rect{0.0f, 0.75f, 0.85f, 0.5f}, Rect{0.92f, 0.75f, 0.8f, 0.5f},
                                 Rect{-0.3f, 1.5f, 0.6f, 0.75f}, Rect{7.35f, 0.3f, 0.5f, 1.1f}})
            hatch(half, rect);
        half.circle({2.7f, 1}, 0.8f, radialGradient({2.7f, 1}, 0.8f, rgb(0x0c0c0a, 0.7f), rgb(0x0c0c0a, 0)));
    }
    vent(view, {0.7f, -0.2f, 0.5f, 0.4f});
}

}  // namespace

Image livery() {
    // Starting from olive leaves paint colour in the gaps between the strips, where a blended
    // texture lookup at a strip's edge may reach.
    Image image(static_cast<int>(kSize.x), static_cast<int>(kSize.y), kOlive);
    const Painter painter(image);
    paintSide(painter.within(kLeftView, kSideExtent), 1);
    paintSide(painter.within(kRightView, kSideExtent), -1);
    paintTop(painter.within(kTopView, kTopExtent));
    return image;
}

Mesh& applyLivery(Mesh& mesh) {
    // Each triangle needs corners of its own first: neighbours that face different ways take
    // different views, and on a shared vertex the later one would overwrite the earlier one's
    // coordinates.
    mesh.unweld();
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](std::size_t i) -> Vertex& { return mesh.vertices[mesh.indices[first + i]]; };
        // Not normalised, since only the sizes and signs of its components are compared.
        const Vec3 facing =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        for (std::size_t i = 0; i < 3; ++i) {
            const Vec3 at = corner(i).position;
            // Faces that look more up or down than sideways take the top view, undersides
            // included. The others go by the sign of x, positive being the left. A face square to
            // the nose or tail, with x and y both 0, falls to the right view.
            corner(i).uv = std::abs(facing.y) > std::abs(facing.x)
                               ? placeIn(kTopView, kTopExtent, {at.z, at.x})
                               : placeIn(facing.x > 0 ? kLeftView : kRightView, kSideExtent, {at.z, at.y});
        }
    }
    return mesh.weld();
}

}  // namespace bake::ah64d
