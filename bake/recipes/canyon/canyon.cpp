// The two mesas that wall the canyon, the buttes around them, and the net that roofs it.

#include <algorithm>

#include "bake/kits/layout/layout.h"
#include "bake/kits/layout/plan.h"
#include "bake/toolkit/toolkit.h"

namespace bake {
namespace {

constexpr const char* kStrataTexture = "textures/canyon/strata.png";
constexpr const char* kTopTexture = "textures/canyon/top.png";
constexpr const char* kNetTexture = "textures/canyon/net.png";

/// The anti-aircraft guns stand at this height.
constexpr float kTopHeight = 640;
constexpr float kNetHeight = 500;
/// From the middle of the canyon to its rims. At the markers' height the walls are about 100 nearer.
constexpr float kHalfWidth = 520;
constexpr float kColumnSpacing = 52;
constexpr float kStrataLength = 1100;
constexpr std::size_t kColumnsPerPiece = 32;

/// A cliff from its rim down, as (distance out from the rim, share of the height): faces between ledges, then
/// scree.
const Outline kProfile{{0, 1},       {14, 0.86f},  {52, 0.82f},  {62, 0.62f},
                       {100, 0.57f}, {112, 0.32f}, {170, 0.18f}, {290, -0.02f}};

const Noise kRock(19);
const Material kCliff{.texture = kStrataTexture};
const Material kTop{.texture = kTopTexture};

/// A table mountain. Its rim runs anticlockwise seen from above, so that outward is to the right.
struct Mesa {
    Outline rim;
    float height;
};

Outline closedRim(Outline corners, float reach, float spacing) {
    if (signedArea(corners) < 0) std::ranges::reverse(corners);
    const Vec2 joint = (corners.front() + corners.back()) / 2.0f;
    corners.insert(corners.begin(), joint);
    corners.push_back(joint);
    return evenlySpaced(rounded(corners, reach), spacing);
}

/// The mesa on one side of the canyon: narrow at the mouths and broad between them.
Mesa wall(const Outline& canyon, float side) {
    Outline corners = offset(canyon, side * kHalfWidth);
    for (std::size_t i = canyon.size() - 2; i > 0; --i) {
        const float middle = glm::sin(glm::radians(180.0f * i / (canyon.size() - 1)));
        const float breadth = 650 + 1500 * middle + 650 * kRock.at({i * 0.7f, side * 3.3f});
        corners.push_back(canyon[i] - Vec2(side * (kHalfWidth + breadth), 0));
    }
    return {closedRim(corners, 380, kColumnSpacing), kTopHeight};
}

Mesa butte(Vec2 center, Vec2 radii, float height) {
    return {closedRim(ellipse(center, radii, 5), 200, kColumnSpacing / 2), height};
}

/// One line down the cliff for each point of the rim. Buttresses and gullies run down the whole face.
std::vector<Section> cliffColumns(const Mesa& mesa) {
    const std::size_t count = mesa.rim.size() - 1;
    std::vector<Section> columns;
    for (std::size_t i = 0; i <= count; ++i) {
        const Vec2 at = mesa.rim[i % count];
        const Vec2 outward =
            rightOf(glm::normalize(mesa.rim[(i + 2) % count] - mesa.rim[(i + count - 2) % count]));
        const float buttress =
            110 * ramp(-0.12f, 0.12f, kRock.at(at / 430.0f)) - 95 + 40 * kRock.at(at / 110.0f);
        Section& column = columns.emplace_back();
        for (const Vec2& step : kProfile) {
            const Vec2 layer = at / 170.0f + step.y * 3.1f;
            // Each bed of rock breaks off in its own places.
            const float bed = glm::floor(column.size() / 2.0f);
            const float block = 48 * ramp(-0.15f, 0.15f, kRock.at(at / 190.0f + bed * 7.3f)) - 24;
            const float out = (step.x + buttress + block + 14 * kRock.at(layer)) * mesa.height / kTopHeight;
            const float sag = column.empty() ? 0 : 0.03f * kRock.at(layer + 50.0f);
            column.push_back(raised(at + outward * out, (step.y + sag) * mesa.height));
        }
    }
    return columns;
}

/// The cliff between two columns, using every `stride`th one.
Mesh cliff(const std::vector<Section>& columns, std::size_t first, std::size_t last, std::size_t stride,
           float spacing) {
    std::vector<Section> used;
    for (std::size_t i = first; i < last; i += stride) used.push_back(columns[i]);
    used.push_back(columns[last]);
    return sheet(used, 24).flip().edit([&](Vertex& vertex) {
        const float along = glm::mix<float>(first, last, vertex.uv.y) * spacing;
        vertex.uv = {along / kStrataLength, 0.96f - 0.95f * vertex.position.y / kTopHeight};
    });
}

void addMesa(Model& model, const Mesa& mesa) {
    const std::vector<Section> columns = cliffColumns(mesa);
    const float spacing = glm::distance(mesa.rim[0], mesa.rim[1]);
    const Extras unshadowed{{"castShadows", false}, {"receiveShadows", false}};
    for (std::size_t first = 0; first + 1 < columns.size(); first += kColumnsPerPiece) {
        const std::size_t last = std::min(first + kColumnsPerPiece, columns.size() - 1);
        Node& piece = model.node("cliff").add(cliff(columns, first, last, 1, spacing), kCliff);
        piece.levels = {{2600, {{cliff(columns, first, last, 2, spacing), kCliff}}},
                        {5500, {{cliff(columns, first, last, 4, spacing), kCliff}}},
                        {10000, {{cliff(columns, first, last, 8, spacing), kCliff}}}};
        piece.extras = unshadowed;
    }
    Outline top;
    for (std::size_t i = 1; i < columns.size(); ++i) top.push_back(onPlan(columns[i].front()));
    model.node("top").add(patch(top).move(kUp * mesa.height).projectTiles(2400), kTop).extras = unshadowed;
}

Model mesas(const Outline& canyon) {
    Model model;
    for (const float side : {-1, 1}) addMesa(model, wall(canyon, side));
    addMesa(model, butte(canyon[1] + Vec2(-2050, -350), {130, 170}, 430));
    addMesa(model, butte(canyon[1] + Vec2(1750, -500), {110, 100}, 340));
    addMesa(model, butte(canyon.back() + Vec2(1900, 700), {150, 120}, 400));
    return model;
}

/// Steel cables from wall to wall, with a row of warning lamps on each of the main ones.
Model net(const Outline& canyon) {
    const Outline path = evenlySpaced(rounded(canyon, 500), 400);
    const Outline inside(path.begin() + 1, path.end() - 1);
    const Material cables{.texture = kNetTexture, .alpha = Alpha::Blend, .unlit = true, .doubleSided = true};
    Model model;
    Node& node = model.node("net").add(
        ribbon(inside, 2 * kHalfWidth + 60).mapInto({0, 0, 6, 6}).move(kUp * kNetHeight), cables);
    node.extras = {{"castShadows", false}, {"receiveShadows", false}};

    Mesh lamps;
    for (const float across : {-360, -180, 0, 180, 360}) {
        for (const Vec2& place : offset(inside, across))
            lamps.vertices.push_back({raised(place, kNetHeight - 4), kUp, {}, rgb(0xff4020)});
    }
    model.node("lamps").surfaces = {
        {lamps, {.unlit = true, .extras = {{"pointSize", 9.0}}}, Topology::Points}};
    return model;
}

/// The cliff from its rim at the top to its foot at the bottom. It repeats sideways.
Color strata(Vec2 uv) {
    constexpr Color kBeds[] = {rgb(0xe6c494), rgb(0xdcb07c), rgb(0xb86a40), rgb(0xc87c4c),
                               rgb(0xa85836), rgb(0xe0b484), rgb(0xc47444), rgb(0xb0603c),
                               rgb(0xc88454), rgb(0xb47850), rgb(0xbc9064), rgb(0xc0996a)};
    const float level = uv.y + 0.012f * Noise(1, 4).fractal(uv * Vec2(4, 6), 4);
    const float bed = glm::clamp(level, 0.0f, 0.999f) * (std::size(kBeds) - 1);
    const Color color = mix(kBeds[static_cast<int>(bed)], kBeds[static_cast<int>(bed) + 1],
                            ramp(0.4f, 0.6f, glm::fract(bed)));

    const float scree = ramp(0.68f, 0.84f, level);
    const float seams = Noise(2).fractal({0.5f, level * 60}, 3, 0.8f);
    const float varnish = Noise(3, 24).fractal(uv * Vec2(24, 3), 4, 0.7f);
    const float cracks = ramp(0.07f, 0, glm::abs(Noise(4, 40).fractal(uv * Vec2(40, 5), 2)));
    const float rubble = Noise(5, 96).fractal(uv * Vec2(96, 64), 3, 0.8f);
    const float face = 0.13f * seams + 0.15f * varnish - 0.07f * cracks + 0.1f * rubble;
    const float scrub = ramp(0.5f, 0.7f, rubble) * scree;
    return mix(shade(color, 1 + glm::mix(face, 0.13f * rubble + 0.1f * varnish, scree)), rgb(0x626c3c),
               scrub);
}

Color mesaTop(Vec2 uv) {
    const float patches = Noise(6, 5).fractal(uv * 5.0f, 6, 0.65f);
    const float scrub = ramp(0.35f, 0.6f, Noise(7, 128).at(uv * 128.0f) + 0.45f * patches);
    return mix(mix(rgb(0xcc9c68), rgb(0xa89460), ramp(-0.4f, 0.5f, patches)), rgb(0x5c683c), scrub);
}

Image netPicture() {
    const Color steel = rgb(0x30343a);
    Image image(128, 128, withOpacity(steel, 0));
    const Painter painter(image);
    for (const float at : {0, 32, 96, 128}) {
        painter.line({at, 0}, {at, 128}, 1.5f, steel);
        painter.line({0, at}, {128, at}, 1.5f, steel);
    }
    painter.line({64, 0}, {64, 128}, 3, steel);
    painter.line({0, 64}, {128, 64}, 5, rgb(0xe84820));
    return image;
}

}  // namespace

void runRecipe(Output& output) {
    const Outline canyon = Layout(output).canyon;
    output.save(kStrataTexture, Image::generate(1024, 512, strata));
    output.save(kTopTexture, Image::generate(512, 512, mesaTop));
    output.save(kNetTexture, netPicture());
    output.save("models/canyon/mesas.glb", mesas(canyon));
    output.save("models/canyon/net.glb", net(canyon));
}

}  // namespace bake
