// What surrounds the pilot: panel, glare shield, consoles, seat and canopy frame.
#include "bake/recipes/jet_cockpits/cockpits.h"

namespace bake {
namespace {

constexpr float kHalfWidth = 5, kSillY = -3.9f, kConsoleY = -7, kFloorY = -10.5f, kRearZ = -4;
/// What the panel's picture covers.
constexpr Rect kPanelArea{-kHalfWidth, -1, 2 * kHalfWidth, -6.5f};
constexpr Color kShield = rgb(0x2a2b2d);

// What tells one jet's tub from the other's. A skyline has to start at x = 0, where its mirror
// image joins, and to end at the sill, where the panel meets the side wall.
struct Style {
    std::string name;
    Color paint, console;
    /// The right half of the panel's upper edge, from the middle out.
    Outline skyline;
    /// Separate sheets of the panel, on its right half.
    std::vector<Rect> sheets;
    /// Where the canopy's hoops stand.
    std::vector<float> hoops;
};

const Style kF16{.name = "f16",
                 .paint = rgb(0x484d53),
                 .console = rgb(0x1e2022),
                 .skyline = {{0, -1.27f},
                             {1.6f, -1.27f},
                             {3.85f, -1.38f},
                             {4.55f, -2.1f},
                             {kHalfWidth, -2.9f},
                             {kHalfWidth, kSillY}},
                 .sheets = {{-1.47f, -3.75f, 2.94f, 2.6f}, {1.15f, -5.7f, 3.1f, 1.55f}},
                 .hoops = {-7}};
const Style kSu27{
    .name = "su27",
    .paint = rgb(0x3f9a9c),
    .console = rgb(0x2f7f84),
    .skyline =
        {{0, -1.27f}, {2, -1.29f}, {3.6f, -1.36f}, {4.5f, -1.7f}, {kHalfWidth, -2.4f}, {kHalfWidth, kSillY}},
    .sheets = {{-1.47f, -3.8f, 2.94f, 2.7f}, {1.2f, -5.7f, 3.3f, 1.3f}},
    .hoops = {5.3f, -7}};

void screw(const Painter& painter, Vec2 at) {
    painter.circle(at, 0.045f, rgb(0x000000, 0.6f));
    painter.circle(at + Vec2(0, 0.006f), 0.03f, rgb(0x9a9ea2));
    painter.line(at - 0.022f, at + 0.022f, 0.012f, kFace);
}

// The first rectangle is 0.02 larger all round and shows as a dark edge; the screws sit 0.1 in
// from the corners.
void metalSheet(const Painter& painter, Rect rect, Color color) {
    painter.rectangle(rect.inset(-0.02f), rgb(0x000000, 0.55f), 0.06f);
    painter.rectangle(rect, color, 0.05f);
    for (const Vec2& corner : {Vec2{0, 0}, {1, 0}, {0, 1}, {1, 1}})
        screw(painter, rect.inset(0.1f).at(corner));
}

// Broad patches and a fine grain, multiplied into the colours already there. It therefore has to
// come last, after everything that should look worn.
void addWear(const Painter& painter) {
    const Noise noise(16);
    painter.filter([&](Vec2 at, Color color) {
        return shade(color, 1 + 0.07f * noise.fractal(at * 1.3f, 3) + 0.03f * noise.at(at * 40.0f));
    });
}

/// Rows of dark captions and push buttons, which only fill the space.
void keypad(const Painter& painter, Rect area, glm::ivec2 keys) {
    metalSheet(painter, area, rgb(0x1a1c1e));
    const Rect field = area.inset(0.2f);
    for (int i = 0; i < keys.x * keys.y; ++i) {
        // Keys go row by row, and `at` takes fractions of the field: with 5 by 2 keys, number 7 is
        // in column 2 of row 1 and starts at (0.4, 0.5).
        const Vec2 corner = field.at(Vec2(i % keys.x, i / keys.x) / Vec2(keys));
        const Rect key = Rect{corner.x, corner.y, field.width / keys.x, field.height / keys.y}.inset(0.035f);
        painter.rectangle(key, rgb(0x3d4144), 0.03f);
        // On a keypad five wide the amber captions form a column; on other widths they are
        // scattered.
        painter.line(key.at({0.25f, 0.5f}), key.at({0.75f, 0.5f}), 0.035f,
                     i % 5 == 2 ? rgb(0xb08a30) : rgb(0x8f9490));
    }
}

// The panel's area is 10 by 6.5 units, so these pixels give about 102 to the unit both ways. The
// area's height is negative, which puts the top of the picture at y = -1 and lets everything be
// placed in panel units with y up.
Image panelPicture(const Style& style) {
    Image image(1024, 672, shade(style.paint, 0.85f));
    const Painter panel = Painter(image).within({0, 0, image.size().x, image.size().y}, kPanelArea);
    for (const float side : {-1.0f, 1.0f}) {
        const Painter half = panel.scaled({side, 1});
        // A sheet that spans the middle, such as the one from -1.47 to 1.47, is painted twice on
        // the same spot.
        for (const Rect& sheet : style.sheets) metalSheet(half, sheet, style.paint);
        keypad(half, {1.5f, -6.85f, 2.6f, 1}, {5, 2});
        for (float y = -3.9f; y > -7; y -= 0.7f) screw(half, {4.75f, y});
    }
    // This keypad stands in the middle, so it is painted once, outside the mirrored halves.
    keypad(panel, {-1, -7.2f, 2, 2.05f}, {4, 4});
    // The shade under the glare shield: half black at -1.2, fading to nothing at -2.3. It comes
    // after the sheets and keypads so that it falls on them.
    panel.fill(linearGradient({0, -1.2f}, rgb(0x000000, 0.5f), {0, -2.3f}, rgb(0x000000, 0)));
    addWear(panel);
    return image;
}

/// The top of a side console, 2 wide and 10 long.
Image consolePicture(const Style& style) {
    Image image(160, 800, shade(style.paint, 0.6f));
    const Painter console = Painter(image).within({0, 0, image.size().x, image.size().y}, {0, 0, 2, 10});
    // Six sheets with gaps of 0.1 between them; the last ends at 9.9 of the 10 units, so another
    // would not fit. The first and fourth are keypads, the others have four knobs each.
    for (int i = 0; i < 6; ++i) {
        const Rect sheet{0.1f, 0.1f + 1.65f * i, 1.8f, 1.55f};
        if (i % 3 == 0) {
            keypad(console, sheet, {3, 3});
            continue;
        }
        metalSheet(console, sheet, style.console);
        for (const Vec2& place : {Vec2{0.2f, 0.3f}, {0.8f, 0.3f}, {0.2f, 0.72f}, {0.8f, 0.72f}}) {
            console.ring(sheet.at(place), 0.19f, 0.02f, rgb(0xb8bcb8));
            console.circle(sheet.at(place), 0.13f, rgb(0x55595d));
            // The angle follows from the sheet and the column, so the knobs point different ways
            // and yet come out the same in every bake: on sheet 1 the left ones are at 110
            // degrees.
            console.line(sheet.at(place), sheet.at(place) + direction(70.0f * i + 200 * place.x) * 0.13f,
                         0.03f, kInk);
        }
    }
    addWear(console);
    return image;
}

Outline wholeSkyline(const Style& style) {
    Outline line;
    // Walks the right half from its outer end inward, negating x, and stops before the point in
    // the middle, which would otherwise appear twice; six points become eleven, from left to
    // right. An empty skyline is not allowed, since the loop would step past its end.
    for (auto point = style.skyline.rbegin(); point + 1 != style.skyline.rend(); ++point)
        line.emplace_back(-point->x, point->y);
    line.insert(line.end(), style.skyline.begin(), style.skyline.end());
    return line;
}

Mesh panel(const Style& style) {
    Outline outline = wholeSkyline(style);
    // Raises the upper edge a little behind the glare shield, whose last row meets the panel at
    // the skyline itself, so that no slit shows between them.
    for (Vec2& point : outline) point.y += 0.06f;
    // The height is negative, so this is -7.5. The two corners added next go from right to left,
    // to close the outline that arrived at the right.
    const float bottom = kPanelArea.y + kPanelArea.height;
    outline.insert(outline.end(), {{kHalfWidth, bottom}, {-kHalfWidth, bottom}});
    return polygon(outline)
        .move({0, 0, kPanelZ})
        .project({kPanelArea.x, kPanelArea.y, 0}, kRight * kPanelArea.width, kUp * kPanelArea.height);
}

/// Built along the lines of sight, so that it hides neither the instruments nor more of the runway than it
/// must.
Mesh glareShield(const Style& style) {
    // Each point is set in the panel's plane and then scaled from the eye, so moving a row nearer
    // or farther does not change where it appears. For z = 9, a height of -1.27 raised by 0.2 is
    // -1.07 on the panel and becomes -1.54 in place.
    const auto seenAt = [&](float z, float widen, float raise) {
        Section row;
        for (const Vec2& point : wholeSkyline(style))
            row.push_back(Vec3(point.x * widen, point.y + raise, kPanelZ) * z / kPanelZ);
        return row;
    };
    // Rows run from the far edge, over the lip that is nearer than the panel, and back to the
    // panel. None has a negative `raise`, as that would bring the shield down over the
    // instruments.
    Mesh mesh = sheet({seenAt(9, 0.98f, 0.2f), seenAt(6.4f, 1.03f, 0.17f), seenAt(5.95f, 1.025f, 0.1f),
                       seenAt(5.9f, 1.01f, 0.04f), seenAt(kPanelZ, 1, 0)});
    return mesh.paint(kShield);
}

/// The right-hand wall, sill and console side, and that half of the floor and the deck behind the seat.
Mesh halfTub(const Style& style) {
    Mesh mesh = boxBetween({kHalfWidth, kFloorY, kRearZ}, {kHalfWidth + 0.4f, kSillY, 7})
                    .paint(shade(style.paint, 0.8f));
    // Five ribs, from z = -3 to 5.8, standing out 0.15 from the wall.
    for (float z = kRearZ + 1; z < 6; z += 2.2f) {
        mesh.add(boxBetween({kHalfWidth - 0.15f, kConsoleY, z}, {kHalfWidth, kSillY, z + 0.2f})
                     .paint(style.paint));
    }
    mesh.add(boxBetween({kHalfWidth - 0.25f, kSillY - 0.25f, -18}, {kHalfWidth + 0.6f, kSillY + 0.12f, 7.5f})
                 .paint(kShield));
    // The top stays 0.01 below the console's height, because bakeTub lays the pictured surface
    // exactly there and the two would flicker at equal depth.
    mesh.add(boxBetween({3, kFloorY, kRearZ}, {kHalfWidth, kConsoleY - 0.01f, kPanelZ})
                 .paint(shade(style.paint, 0.6f)));
    // The floor runs on beneath the panel to a front wall at z = 8, which leaves room for the feet
    // that seatAndLegs puts at z = 7.
    mesh.add(boxBetween({0, kFloorY - 1, kRearZ}, {3, kFloorY, 9})
                 .add(boxBetween({0, kFloorY, 8}, {3.2f, kConsoleY, 9}))
                 .paint(kFace));
    // Closes the side of the foot space beyond the panel, where the console has ended.
    mesh.add(boxBetween({3, kFloorY, kPanelZ}, {3.2f, kConsoleY, 8}).paint(kFace));
    return mesh.add(
        boxBetween({0, kFloorY, -18}, {kHalfWidth, kSillY, kRearZ}).paint(shade(style.paint, 0.7f)));
}

// Only the right half is built. The back and the cushion are centred half their width from the
// middle, so they begin at x = 0 and meet their mirror images without a gap.
Mesh seatAndLegs() {
    constexpr Color kSuit = rgb(0x56603f);
    Mesh half = beam({0.7f, -3.4f, -3.2f}, {0.7f, 0.9f, -4}, {1.4f, 1.5f}).paint(rgb(0x2c2e30));
    half.add(beam({1.2f, -9, -1.9f}, {1.2f, -2.2f, -3}, {2.4f, 1.2f}).paint(rgb(0x45493c)));
    half.add(boxBetween({0, -10, -2}, {2.6f, -8.6f, 2.6f}).paint(rgb(0x45493c)));
    half.add(
        pipe({{1.1f, -8.2f, -1.5f}, {1.5f, -7.9f, 2}, {1.8f, -7.7f, 4}, {1.8f, -8.3f, 5}, {1.7f, -10.2f, 7}},
             0.8f, 8)
            .paint(kSuit));
    return half.addMirrorImage();
}

// Half an ellipse that rises from the sill to 2.85 above the eye. Its ends are left open because
// they are sunk in the sills.
Mesh hoop(float z, Color color) {
    Section path;
    for (const Vec2& point : arc({}, 1, 0, 180, 27))
        path.emplace_back(point.x * (kHalfWidth + 0.1f), kSillY + point.y * 6.75f, z);
    return pipe(path, 0.13f, 5, Ends::Open).paint(color);
}

const Outline kCombiner{{-1.72f, -1.3f}, {-1.72f, 1.35f}, {-1.35f, 1.72f},
                        {1.35f, 1.72f},  {1.72f, 1.35f},  {1.72f, -1.3f}};

Mesh combinerPosts() {
    // The inner edge follows the side of the glass at x = 1.72, so the posts do not cover it.
    const Outline post{{1.72f, -1.3f}, {1.72f, 0.9f}, {1.77f, 0.8f}, {1.9f, -1.3f}};
    return extrude(post, 0.16f).move({0, 0, 6.65f}).paint(kShield).addMirrorImage();
}

void bakeTub(Output& output, const Style& style) {
    // The names must match those given to interiorMaterial below, which builds the same paths from
    // them.
    output.save(picturePath(style.name + "_panel"), panelPicture(style));
    output.save(picturePath(style.name + "_console"), consolePicture(style));

    // Everything without a picture is merged into one mesh with one material, as `paint` has
    // already given each part its colour.
    Mesh plain =
        halfTub(style).addMirrorImage().add(glareShield(style)).add(seatAndLegs()).add(combinerPosts());
    for (const float z : style.hoops) plain.add(hoop(z, shade(style.paint, 0.55f)));
    // The tops are separate because they carry the console's picture. Each is 2 wide and 10.2
    // long, close enough to the picture's 2 by 10 that the knobs stay round.
    const Mesh consoles = Mesh()
                              .addQuad({3, kConsoleY, kPanelZ}, {kHalfWidth, kConsoleY, kPanelZ},
                                       {kHalfWidth, kConsoleY, kRearZ}, {3, kConsoleY, kRearZ})
                              .addMirrorImage();

    Model model;
    model.node("tub")
        .add(plain, interiorMaterial())
        .add(panel(style), interiorMaterial(style.name + "_panel"))
        .add(consoles, interiorMaterial(style.name + "_console"))
        .add(polygon(kCombiner).move({0, 0, 6.68f}),
             {.name = "combiner", .color = rgb(0x06281c, 0.22f), .alpha = Alpha::Blend, .unlit = true});
    output.save("models/jets/" + style.name + "_cockpit.glb", model);
}

}  // namespace

void bakeTubs(Output& output) {
    bakeTub(output, kF16);
    bakeTub(output, kSu27);
}

}  // namespace bake
