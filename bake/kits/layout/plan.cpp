/*
 * Measures and reshapes paths on the ground plan and turns outlines into flat meshes. offset(),
 * rounded() and evenlySpaced() return new outlines, so they can be chained before ribbon() or
 * patch() makes a mesh. ribbon() itself gets its two edges from offset().
 */
#include "bake/kits/layout/plan.h"

#include <limits>

#include "bake/toolkit/shapes.h"

namespace bake {

float distanceTo(Rect rect, Vec2 point) {
    return glm::distance(point, glm::clamp(point, rect.at({0, 0}), rect.at({1, 1})));
}

float distanceTo(const Outline& path, Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    // The first round measures to the first point alone, so a path of one point works too; the
    // 1e-6 keeps its zero leg from dividing by zero.
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2 leg = path[i == 0 ? 0 : i - 1] - path[i];
        const float share = glm::dot(point - path[i], leg) / (glm::dot(leg, leg) + 1e-6f);
        const Vec2 gap = path[i] + leg * glm::clamp(share, 0.0f, 1.0f) - point;
        nearest = glm::min(nearest, glm::dot(gap, gap));
    }
    return glm::sqrt(nearest);
}

// Dividing by 1 + dot stretches the shift at a corner so that both legs keep their distance: by
// 1.41 at a right angle, by 1 on a straight. Needs at least two points, no leg of zero length and
// no full reversal.
Outline offset(const Outline& path, float distance) {
    const auto heading = [&](std::size_t leg) { return glm::normalize(path[leg + 1] - path[leg]); };
    Outline moved;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec2 before = heading(i == 0 ? 0 : i - 1);
        const Vec2 after = heading(std::min(i, path.size() - 2));
        moved.push_back(path[i] + rightOf(before + after) * distance / (1 + glm::dot(before, after)));
    }
    return moved;
}

Outline rounded(const Outline& path, float reach, int steps) {
    const auto toward = [&](Vec2 corner, Vec2 other) {
        // Each corner takes at most 48% of a leg, so the curves at its two ends cannot overlap: on
        // a leg of 10 with a reach of 8, each takes 4.8.
        return glm::mix(corner, other, glm::min(reach / glm::distance(corner, other), 0.48f));
    };
    Outline curve{path.front()};
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const Vec2 start = toward(path[i], path[i - 1]);
        const Vec2 end = toward(path[i], path[i + 1]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A quadratic Bézier curve with the corner as its control point.
            curve.push_back(glm::mix(glm::mix(start, path[i], t), glm::mix(path[i], end, t), t));
        }
    }
    curve.push_back(path.back());
    return curve;
}

Outline evenlySpaced(const Outline& path, float spacing) {
    std::vector<float> reached{0};
    for (std::size_t i = 1; i < path.size(); ++i)
        reached.push_back(reached.back() + glm::distance(path[i - 1], path[i]));

    // Rounds to the nearest count: a path of 100 at a spacing of 30 gives 3 pieces of 33.3.
    const int pieces = std::max(1, static_cast<int>(reached.back() / spacing + 0.5f));
    Outline points;
    std::size_t leg = 0;
    for (int piece = 0; piece < pieces; ++piece) {
        // Stays below the full length, which keeps leg + 1 in range. The `<=` below steps over
        // legs of zero length, which would divide by zero.
        const float distance = reached.back() * piece / pieces;
        while (reached[leg + 1] <= distance) ++leg;
        points.push_back(glm::mix(path[leg], path[leg + 1],
                                  (distance - reached[leg]) / (reached[leg + 1] - reached[leg])));
    }
    points.push_back(path.back());
    return points;
}

Mesh patch(const Outline& outline) {
    return polygon(outline).edit([](Vertex& vertex) {
        vertex.position = raised(Vec2(vertex.position));
        vertex.normal = kUp;
    });
}

Mesh patch(Rect rect) {
    return patch({rect.at({0, 0}), rect.at({1, 0}), rect.at({1, 1}), rect.at({0, 1})});
}

Mesh ribbon(const Outline& path, float width) {
    const Outline left = offset(path, -width / 2);
    const Outline right = offset(path, width / 2);
    Mesh mesh;
    float along = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Counted in widths: a leg of 25 on a ribbon 10 wide spans 2.5 of v. As `along` falls,
        // each quad ends at the v where the one before began, so the picture runs on across the
        // joints.
        const float length = glm::distance(path[i - 1], path[i]) / width;
        along -= length;
        mesh.addQuad(raised(left[i]), raised(right[i]), raised(right[i - 1]), raised(left[i - 1]),
                     {0, along, 1, length});
    }
    return mesh.weld();
}

}  // namespace bake
