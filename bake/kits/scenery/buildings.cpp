/*
 * Builds props from simple meshes, with y up from the ground and doors and signs toward -z. Parts
 * are painted first and then added to the Prop under a material that the paint tints. clad() and
 * cast() also darken the foot and lay out the texture, so colours must be set before them. Many
 * symmetric parts are made on the +x side only and doubled by addMirrorImage().
 */
#include "bake/kits/scenery/buildings.h"

namespace bake {
namespace {

constexpr Color kSteel = rgb(0x9aa2a8);
constexpr Color kDark = rgb(0x23272b);
constexpr Color kRoof = rgb(0x8c979e);
constexpr Color kWarningRed = rgb(0xd8402c);

// Drops only faces that both point down and lie on the ground, where nobody can see them.
// Undersides higher up stay.
Mesh withoutFloor(Mesh mesh) {
    return mesh.keep([](Vec3 center, Vec3 normal) { return normal.y > -0.9f || center.y > 0.01f; });
}

Mesh block(Vec3 low, Vec3 high, Color color) {
    return withoutFloor(boxBetween(low, high)).paint(color);
}

/// Turns a profile of (radius, height) about the vertical.
Mesh column(const Outline& profile, int sides, Color color, float creaseAngle = 40) {
    // The first angle stands the lathe's axis upright. The second turns it by half a side, 22.5
    // degrees for 8 sides, so that flat sides and not corners face along x and z; controlTower()
    // places its windows and posts by that.
    return lathe(profile, sides, creaseAngle).turn({-90, 180.0f / sides, 0}).paint(color);
}

/// Darkens a mesh toward the ground, where less of the sky reaches it.
Mesh& grounded(Mesh& mesh) {
    // Only vertices below 0.1 get darker. The shade fades out toward the next vertices above, so a
    // plain wall fades over its whole height.
    return mesh.edit(
        [](Vertex& vertex) { vertex.color = shade(vertex.color, vertex.position.y < 0.1f ? 0.78f : 1); });
}

void clad(Prop& prop, Mesh mesh) {
    prop.add(grounded(mesh).projectTiles(kCladdingTile), kCladding);
}

void cast(Prop& prop, Mesh mesh) {
    prop.add(grounded(mesh).projectTiles(kConcreteTile), kConcrete);
}

// Runs from the left foot over the ridge to the right foot. size.y is the height of the eaves, and
// the ridge stands `rise` above it.
Outline gable(Vec2 size, float rise) {
    return {
        {-size.x / 2, 0}, {-size.x / 2, size.y}, {0, size.y + rise}, {size.x / 2, size.y}, {size.x / 2, 0}};
}

void addRoof(Prop& prop, Vec3 size, float rise, Color edge) {
    const Vec3 ridge{0, size.y + rise + 0.1f, 0};
    // Going 5% past the top of the wall makes the roof overhang at an unchanged slope: for a width
    // of 20 the eave lies at 10.5 instead of 10. The added 0.1 keeps the roof clear of the gable
    // walls.
    const Vec3 eave = glm::mix(ridge, Vec3{size.x / 2, size.y + 0.1f, 0}, 1.05f);
    const Vec3 end = kForward * (size.z / 2 + 0.5f);
    Mesh roof = Mesh().addQuad(ridge - end, ridge + end, eave + end, eave - end).addBackFaces();
    prop.add(roof.project({}, kForward * 12.0f, kRight * 12.0f).paint(kRoof).addMirrorImage(), kCladding);
    prop.add(beam(ridge - end, eave - end, {0.3f, size.y * 0.06f}).paint(edge).addMirrorImage(), kPaint);
}

void addSign(Prop& prop, std::string_view text, Vec3 at, float height, Color ground) {
    // The board grows with the text up to a limit: four letters give 0.98 of the height, and from
    // five on it stays at 1.08.
    const float halfWidth = height * glm::min(0.3f + 0.17f * text.size(), 1.08f);
    prop.add(box({2 * halfWidth, height * (text.size() > 5 ? 0.42f : 0.7f), 0.2f}).move(at).paint(ground),
             kPaint);
    // The board's face is 0.1 in front of `at`, so the letters float another 0.1 before it and
    // don't flicker against it.
    prop.add(word(text, height, colors::kWhite).move(at - kForward * 0.2f), kBoards);
}

void addHangarInside(Prop& prop, Vec3 size, float rise) {
    Mesh inside = extrude(gable({size.x - 0.6f, size.y - 0.3f}, rise), size.z - 0.6f).flip();
    // After the flip the floor faces up and the front wall faces +z. Both go, since the ground
    // serves as the floor and the doorway has to stay open.
    inside.keep([](Vec3, Vec3 normal) { return normal.y < 0.9f && normal.z < 0.9f; });
    inside.edit(
        [](Vertex& vertex) { vertex.color = shade(rgb(0x8890a0), vertex.position.z > 0 ? 0.4f : 0.7f); });
    clad(prop, inside);
    for (const float z : {-0.25f, 0.0f, 0.25f}) {
        // The top of a post, set in from the wall and the eaves. Zeroing its y gives the foot; the
        // second beam climbs from here to the middle, and the mirror image completes the frame.
        const Vec3 knee{size.x / 2 - 0.8f, size.y - 0.8f, z * size.z};
        Mesh frame = beam(knee * Vec3(1, 0, 1), knee, {0.6f, 0.6f});
        frame.add(beam(knee, {0, knee.y + rise, knee.z}, {0.5f, 0.8f}));
        prop.add(frame.addMirrorImage().paint(rgb(0x4a3428)), kPaint);
    }
}

}  // namespace

Prop hangar(Vec3 size, Color trim, std::string_view sign) {
    const float rise = size.x * 0.13f;
    const float front = -size.z / 2;
    const float doorTop = size.y * 0.82f;
    const Color walls = rgb(0xe4e6e0);
    Prop prop;
    // Keeps the side and back walls. The slopes are left to addRoof(), and the front is open up to
    // doorTop, with the next line closing the gable above it.
    clad(prop, extrude(gable({size.x, size.y}, rise), size.z)
                   .keep([](Vec3, Vec3 normal) { return glm::abs(normal.y) < 0.5f && normal.z > -0.5f; })
                   .paint(walls));
    clad(prop, polygon(gable({size.x, size.y - doorTop}, rise)).move({0, doorTop, front}).paint(walls));
    addRoof(prop, size, rise, trim);
    addHangarInside(prop, size, rise);

    for (const int leaf : {0, 1}) {
        // For a width of 40, the outer leaf spans 20 to 14.6 and the inner one 14.8 to 9.4. They
        // overlap a little, and with the mirror image 18.8 stays open in the middle.
        const float outer = size.x * (0.5f - 0.13f * leaf);
        const float inner = outer - size.x * 0.135f;
        // The inner leaf stands one leaf's thickness, 0.3, further back, so the two can overlap
        // without cutting into each other.
        const float z = front - 0.5f + 0.3f * leaf;
        clad(prop, block({inner, 0, z}, {outer, doorTop, z + 0.3f}, shade(rgb(0xb4bec4), 1 - 0.1f * leaf))
                       .addMirrorImage());
        prop.add(plate({size.x * 0.11f, 1})
                     .move({(inner + outer) / 2, doorTop * 0.7f, z - 0.08f})
                     .addMirrorImage(),
                 kGlass);
    }
    // Slightly larger than the hall, so that the trim, the concrete base and the side windows
    // stand out from the walls and are not buried in them.
    const Vec3 half = size / 2.0f + 0.12f;
    prop.add(boxBetween({-half.x, doorTop, front - 0.7f}, {half.x, doorTop + 0.8f, front}).paint(trim),
             kPaint);
    cast(prop, block({half.x - 0.3f, 0, -half.z}, {half.x, 1.6f, half.z}, rgb(0xc8c4b8)).addMirrorImage());
    prop.add(
        plate({size.z * 0.8f, 1.2f}).turn({0, -90, 0}).move({half.x, size.y * 0.75f, 0}).addMirrorImage(),
        kGlass);
    addSign(prop, sign, {0, size.y + rise * 0.25f, front - 0.1f}, size.x * 0.125f, trim);
    return prop;
}

Prop shelter() {
    constexpr float kDepth = 24;
    // Scales one unit half circle, so each arch has the same number of points and sheet() can join
    // any two of them.
    const auto archAt = [](Vec2 radii, float z) {
        Section points;
        for (const Vec2& point : arc({}, 1, 0, 180, 9)) points.emplace_back(point * radii, z);
        return points;
    };
    const Vec2 outer{11.5f, 8.2f}, inner{9.8f, 6.8f};
    Prop prop;
    // This sheet runs from back to front like the lining below, but has to face outward, hence the
    // flip. Its texture is stretched along the curve with mapInto(), which is why it bypasses
    // cast() and its flat projection.
    Mesh shell = sheet({archAt(outer, kDepth / 2), archAt(outer, -kDepth / 2)}).flip().mapInto({0, 0, 4, 3});
    prop.add(grounded(shell.paint(rgb(0xa4ac90))), kConcrete);
    // The rim at the open front, which closes the gap between lining and shell.
    cast(prop, sheet({archAt(inner, -kDepth / 2), archAt(outer, -kDepth / 2)}).paint(rgb(0xe0dccc)));
    cast(prop, sheet({archAt(inner, kDepth / 2), archAt(inner, -kDepth / 2)}).paint(rgb(0x62666c)));

    const Section back = archAt(outer, 0);
    const Mesh wall = polygon({back.begin(), back.end()}).move({0, 0, kDepth / 2});
    // One wall for each side, as they differ in colour: the dark one faces the inside, the flipped
    // light one the outside. Each starts from a copy because the edits change a mesh in place.
    cast(prop, Mesh(wall).paint(rgb(0x34383e)).add(Mesh(wall).flip().paint(rgb(0xc4c4b4))));
    return prop;
}

Prop shed(Vec3 size, Color walls, Color doors, std::string_view sign) {
    const float rise = size.x * 0.16f;
    Prop prop;
    clad(prop, extrude(gable({size.x, size.y}, rise), size.z)
                   .keep([](Vec3, Vec3 normal) { return glm::abs(normal.y) < 0.5f; })
                   .paint(walls));
    addRoof(prop, size, rise, shade(walls, 0.55f));
    const Vec2 door{size.x * 0.32f, size.y * 0.74f};
    // Laid on its side, the cladding's ribs become the door's slats.
    Mesh leaf = plate(door).move({size.x * 0.22f, door.y / 2, -size.z / 2 - 0.12f}).paint(doors);
    prop.add(leaf.project({}, kUp * 4.0f, kRight * 40.0f).addMirrorImage(), kCladding);
    if (!sign.empty())
        addSign(prop, sign, {0, size.y + rise * 0.15f, -size.z / 2 - 0.1f}, size.x * 0.13f, doors);
    return prop;
}

Prop officeBlock(int bays, int floors, Color walls) {
    constexpr float kBay = 3.6f;
    const Vec3 size = Vec3(bays, floors, 3) * kBay;
    Prop prop;
    // Moved so that its low corner is at the origin before the texture is projected. Repeats then
    // begin at the corner and no window is cut; the next line centres the block again. 4 bays and
    // 3 floors make 14.4 by 10.8.
    Mesh facade =
        box(size).keep([](Vec3, Vec3 normal) { return glm::abs(normal.y) < 0.5f; }).move(size / 2.0f);
    facade.projectTiles(kBay).move({-size.x / 2, 0, -size.z / 2}).paint(walls);
    prop.add(grounded(facade), kFacade);

    // Also closes the top, which the facade left out, and overhangs by 0.3 on each side.
    cast(prop, box({size.x + 0.6f, 0.6f, size.z + 0.6f}).move({0, size.y + 0.3f, 0}).paint(rgb(0xa8a8a4)));
    Mesh fittings = box({3, 1.3f, 2}).move({size.x / 4, size.y + 1.25f, 0}).paint(kSteel);
    fittings.add(box({4.4f, 0.25f, 2.4f}).move({0, 3.1f, -size.z / 2 - 1.2f}).paint(rgb(0x6a747c)));
    fittings.add(plate({2.8f, 3}).move({0, 1.5f, -size.z / 2 - 0.08f}).paint(kDark));
    return prop.add(fittings, kPaint);
}

Prop controlTower(Color trim) {
    constexpr int kSides = 8;
    Prop prop;
    cast(prop, column({{3.9f, 0}, {3, 23}, {6, 26}}, kSides, rgb(0xf4f0e4), 10));
    prop.add(column({{3.25f, 18}, {3.17f, 20.5f}}, kSides, trim, 10), kPaint);
    prop.add(column({{6, 26}, {6.6f, 26}, {6.6f, 27.3f}, {4.9f, 27.3f}}, kSides, trim, 10), kPaint);
    prop.add(column({{4.9f, 27.3f}, {6, 31.2f}}, kSides, colors::kWhite, 10), kGlass);
    prop.add(column({{6, 31.2f}, {6.7f, 31.2f}, {6.7f, 32}, {0, 33}}, kSides, rgb(0xe8eaea), 10), kPaint);

    // The half step puts the posts on the corners of the glass, as column() turns its flat sides
    // to the axes. They lean outward with it, from 4.9 to 6.
    for (const float side : {0, 1, 2, 3, 4, 5, 6, 7}) {
        const Mesh post = cylinder({4.95f, 27.3f, 0}, {6.05f, 31.2f, 0}, 0.16f, 3, Ends::Open);
        prop.add(Mesh(post).turn({0, (side + 0.5f) * 360 / kSides, 0}), kPaint);
    }
    for (const float height : {6, 10, 14}) {
        // One box right through the shaft makes the windows of two opposite sides, and its turned
        // copy the other two. Its depth shrinks with height as the shaft tapers: at 10 it reaches
        // 3.32 from the middle, where the wall is at 3.24.
        const Mesh window = box({1, 2.2f, 2 * (3.68f - height * 0.036f)}).move({0, height, 0});
        prop.add(window, kGlass).add(Mesh(window).turn({0, 90, 0}), kGlass);
    }
    Mesh aerials = cone({0, 32.5f, 0}, {0, 40, 0}, 0.18f, 0.06f, 4, Ends::Open).paint(kWarningRed);
    aerials.add(cylinder({3, 32, 1}, {3, 36, 1}, 0.07f, 3, Ends::Open));
    return prop.add(aerials.add(sphere(1.1f, 8).move({-3, 33.2f, -1})), kPaint);
}

Prop storageTank(float radius, float height) {
    Mesh mesh = column({{radius, 0}, {radius, height}, {0, height + radius * 0.18f}}, 14, rgb(0xeceee8));
    // The band is added after the darkening and lies 0.08 outside the wall, so that it shows.
    grounded(mesh).add(
        column({{radius + 0.08f, height * 0.7f}, {radius + 0.08f, height * 0.8f}}, 14, kWarningRed));
    return Prop().add(mesh, kPaint);
}

Prop waterTower() {
    // The tank starts at 15, below the mast's top at 16, and so swallows the mast's platform.
    Prop prop = latticeMast(16, 6);
    return prop.add(column({{0, 15}, {3.6f, 16}, {3.6f, 21}, {0, 22.5f}}, 10, rgb(0xdfe4e6)), kPaint);
}

Prop tent() {
    Mesh mesh = withoutFloor(extrude(gable({7, 2}, 1.8f), 11)).flat().paint(rgb(0x7f8456));
    // The door is added after the darkening and keeps one colour. It stands 0.06 before the front
    // wall at -5.5.
    return Prop().add(grounded(mesh).add(plate({1.8f, 2.2f}).move({0, 1.1f, -5.56f}).paint(kDark)), kPaint);
}

Prop latticeMast(float height, float baseWidth) {
    constexpr int kStages = 4;
    const auto corner = [&](int stage, float side) {
        // Each stage is narrower by 16% of the base, so after four the top has 36% of it: 2.16 for
        // a base of 6.
        const float half = baseWidth / 2 * (1 - 0.16f * stage);
        return Vec3{side * half, height * stage / kStages, -half};
    };
    Mesh face;
    for (int stage = 0; stage < kStages; ++stage) {
        // Swapping sides at each stage lets a brace start where the last one ended, in one zigzag
        // up the mast.
        const float lean = stage % 2 ? 1 : -1;
        Mesh struts = cylinder(corner(stage, 1), corner(stage + 1, 1), baseWidth * 0.045f, 3, Ends::Open);
        struts.add(
            cylinder(corner(stage, lean), corner(stage + 1, -lean), baseWidth * 0.025f, 3, Ends::Open));
        face.add(struts.paint(stage % 2 ? kWarningRed : rgb(0xf0f0ec)));
    }
    Mesh mesh = box({baseWidth * 0.6f, 0.4f, baseWidth * 0.6f}).move({0, height, 0}).paint(kSteel);
    // A face holds only one of its two uprights; the quarter turns supply the other, so none is
    // doubled.
    for (const float heading : {0, 90, 180, 270}) mesh.add(Mesh(face).turn({0, heading, 0}));
    return Prop().add(mesh, kPaint);
}

Prop floodlightMast(float height) {
    Mesh mesh = cone({}, kUp * height, 0.26f, 0.12f, 5, Ends::Open).paint(kSteel);
    mesh.add(box({3, 0.7f, 0.4f}).turn({-25, 0, 0}).move(kUp * height).paint(rgb(0x4c5258)));
    // Set 0.04 before the housing's face and only then tilted and lifted like it. The turn is
    // about the origin, so another order would pull the lamps off the housing.
    Mesh lamps = plate({1.1f, 0.5f}).move({0.8f, 0, -0.24f}).turn({-25, 0, 0}).move(kUp * height);
    return Prop().add(mesh, kPaint).add(lamps.addMirrorImage().paint(rgb(0xfff6d8)), {.unlit = true});
}

Prop radarDish() {
    // p runs from -1 to 1 both ways. The dish is 4.4 high in the middle and 2.6 at its ends, which
    // curve toward the feed at -z. The foot stands at the origin, so the part can turn about the
    // vertical there.
    Mesh mesh = grid(6, 2, [](Vec2 uv) {
        const Vec2 p = uv * 2.0f - 1.0f;
        return Vec3{p.x * 5.5f, 3.2f - p.y * (2.2f - 0.9f * p.x * p.x),
                    0.9f - 1.7f * p.x * p.x - 0.6f * p.y * p.y - 0.4f * p.y};
    });
    mesh.paint(rgb(0xf06a30)).addBackFaces();
    mesh.add(cylinder({}, {0, 1.6f, 0}, 0.7f, 6)
                 .add(beam({0, 1.2f, 0}, {0, 2.3f, -3.6f}, {0.3f, 0.3f}))
                 .paint(kSteel));
    return Prop().add(mesh.add(box({0.9f, 0.7f, 0.6f}).move({0, 2.6f, -3.6f})), kPaint);
}

}  // namespace bake
