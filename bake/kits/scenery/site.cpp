/*
 * Gathers everything that stands or lies on a site into three nodes and a mesh of lights, which
 * `model` turns into the finished model. Each piece is turned and moved into place as it is added,
 * so nothing can be moved later. Shadows are flat patches worked out here from a fixed sun, not
 * cast by the nodes.
 */
#include "bake/kits/scenery/site.h"

#include <algorithm>
#include <stdexcept>

#include "bake/kits/layout/layout.h"

namespace bake {
namespace {

// Sweeps the sorted points forward for one side of the hull and backward for the other. It needs
// at least one point, since each sweep ends by dropping one.
Outline convexHull(Outline points) {
    std::ranges::sort(points, {}, [](const Vec2& point) { return std::pair(point.x, point.y); });
    Outline hull;
    for (int side = 0; side < 2; ++side) {
        // Keeps the second sweep from removing points that the first one settled.
        const std::size_t start = hull.size();
        for (const Vec2& point : points) {
            // Drops the last point unless the path turns clearly right there. Duplicates and
            // points on a straight line give about 0 and go too.
            while (hull.size() >= start + 2 &&
                   glm::dot(rightOf(hull.back() - hull.end()[-2]), point - hull.back()) < 0.01f) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        // The next sweep begins with this same point.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

Mesh shadowOf(const Prop& prop, Vec2 at, float heading) {
    const Vec3 sunlight = euler(kSunAngles) * kForward;
    Outline points;
    for (const Surface& surface : prop.surfaces) {
        for (const Vertex& vertex : surface.mesh.vertices) {
            const Vec3 point = euler(0, heading, 0) * vertex.position;
            // Slides the point along the sunlight down to y = 0. With sunlight (1, -2, 0), a point
            // 10 high lands 5 further along x.
            points.push_back(onPlan(point - sunlight * point.y / sunlight.y));
        }
    }
    return patch(convexHull(points)).move(raised(at));
}

void addIfUsed(Model& model, Node node, double maxDistance) {
    // Skips a node that would draw nothing.
    if (node.surfaces.empty()) return;
    node.extras.insert({{"maxDistance", maxDistance}, {"castShadows", false}});
    model.nodes.push_back(std::move(node));
}

}  // namespace

void attach(Node& node, const Prop& prop, Vec3 at, float heading) {
    for (const Surface& surface : prop.surfaces)
        node.add(Mesh(surface.mesh).turn({0, heading, 0}).move(at), surface.material);
}

Mesh word(std::string_view text, float height, Color color) {
    const auto known = std::ranges::find(kWords, text);
    // Text must match an entry exactly, because the index picks its cell in the lettering picture.
    if (known == std::end(kWords)) throw std::invalid_argument("no lettering for " + std::string(text));
    return plate({2 * height, height}, wordCell(static_cast<int>(known - kWords))).paint(color);
}

void Site::pave(Mesh mesh, const Material& material, float tileSize) {
    lay(mesh.projectTiles(tileSize), material);
}

void Site::lay(const Mesh& mesh, const Material& material) {
    paving_.add(mesh, material);
}

void Site::mark(Mesh mesh, Color color) {
    lay(mesh.paint(color), kMarking);
}

void Site::stencil(std::string_view text, Vec2 at, Vec2 size, float heading, Color color) {
    // The plate from `word` is 2 by 1, so a size of {20, 10} needs a scale of 10 both ways. The 90
    // degrees lay it flat, face up.
    lay(word(text, 1, color).scale({size.x / 2, size.y, 1}).turn({90, heading, 0}).move(raised(at)),
        kStencil);
}

void Site::build(const Prop& prop, Vec2 at, float heading) {
    erect(prop, at, heading);
    // The shadow joins the paving, so it outlasts the building at a distance.
    lay(shadowOf(prop, at, heading), kShadow);
}

void Site::erect(const Prop& prop, Vec2 at, float heading) {
    attach(buildings_, prop, raised(at), heading);
}

void Site::park(const Prop& prop, Vec2 at, float heading) {
    scatter(prop, at, heading);
    // Kept with the clutter, so that object and shadow vanish together.
    clutter_.add(shadowOf(prop, at, heading), kShadow);
}

void Site::scatter(const Prop& prop, Vec2 at, float heading) {
    attach(clutter_, prop, raised(at), heading);
}

void Site::light(Vec3 at, Color color) {
    lights_.vertices.push_back({at, kUp, {}, color});
}

Model Site::model() const {
    Node lights{.name = "lights"};
    const Material lamp{.unlit = true, .extras = {{"fog", false}, {"pointSize", 0.9}}};
    // An empty mesh would still count as a surface and get past `addIfUsed`.
    if (!lights_.vertices.empty()) lights.surfaces.push_back({lights_, lamp, Topology::Points});

    Model model;
    addIfUsed(model, paving_, 16000);
    addIfUsed(model, buildings_, 5000);
    addIfUsed(model, clutter_, 700);
    addIfUsed(model, lights, 6000);
    return model;
}

}  // namespace bake
