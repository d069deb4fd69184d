/*
 * Builds meshes by stretching a grid of triangles over rows of points. Pipes and wings only
 * compute their cross-sections and hand them to the loft, which closes each section into a ring,
 * has the sheet builder make the skin, adds end caps and turns the result outward. Because of that
 * last step, the builders need not care which way round their sections run. The splines refine
 * points, outlines or whole sections beforehand, and all of them rest on the one for points in
 * space.
 */
#include "bake/toolkit/loft.h"

#include <stdexcept>

namespace bake {
namespace {

Vec3 centerOf(const Section& points) {
    Vec3 sum{0};
    for (const Vec3& point : points) sum += point;
    return sum / static_cast<float>(points.size());
}

/// A fan that closes a section, wound to continue a skin that starts there.
Mesh cap(const Section& ring) {
    const Vec3 center = centerOf(ring);
    Mesh mesh;
    for (std::size_t i = 0; i < ring.size(); ++i)
        mesh.addTriangle(center, ring[(i + 1) % ring.size()], ring[i]);
    // One shared texture coordinate lets smoothing weld the fan; the differing ones from
    // addTriangle would keep its corners apart.
    return mesh.mapTo({0.5f, 0.5f}).smooth();
}

/// Negative if the closed mesh faces inward.
float signedVolume(const Mesh& mesh, Vec3 origin) {
    float sum = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) {
            return mesh.vertices[mesh.indices[i + k]].position - origin;
        };
        // Six times the signed volume of the tetrahedron between the triangle and the origin.
        // Parts outside the solid cancel out, so any origin would do, but a near one loses less to
        // rounding.
        sum += glm::dot(corner(0), glm::cross(corner(1), corner(2)));
    }
    return sum / 6;
}

/// The slope at a point of a curve that must not overshoot: the harmonic mean of the steps on either side.
Vec3 slopeAt(const Section& points, std::size_t i) {
    if (i == 0) return points[1] - points[0];
    const Vec3 before = points[i] - points[i - 1];
    if (i + 1 == points.size()) return before;
    const Vec3 after = points[i + 1] - points[i];
    Vec3 slope{0};
    for (int axis = 0; axis < 3; ++axis) {
        const float product = before[axis] * after[axis];
        // Steps of 1 and 3 give 1.5. Where the curve turns back or one step is flat, the slope
        // stays 0, which prevents overshoot.
        if (product > 0) slope[axis] = 2 * product / (before[axis] + after[axis]);
    }
    return slope;
}

/// Half the thickness of a four-digit aerofoil whose greatest thickness is 1, at `x` of its chord.
float aerofoilHeight(float x) {
    // The polynomial reaches 0 at 1 only up to rounding; an exact 0 makes both sides of a wing
    // meet there. Its peak, near x = 0.3, is about 0.5.
    if (x >= 1) return 0;
    return 5 * (0.2969f * glm::sqrt(x) + x * (-0.126f + x * (-0.3516f + x * (0.2843f - 0.1036f * x))));
}

}  // namespace

Section section(const Outline& outline, float z) {
    Section points;
    for (const Vec2& point : outline) points.emplace_back(point, z);
    return points;
}

Outline symmetric(const Outline& rightHalf) {
    Outline whole = rightHalf;
    // Leaves out both end points, which lie on the axis and would be doubled: a, b, c, d is
    // followed by the mirrored c and b. Needs at least two points.
    for (std::size_t i = rightHalf.size() - 2; i > 0; --i)
        whole.emplace_back(-rightHalf[i].x, rightHalf[i].y);
    return whole;
}

Mesh sheet(const std::vector<Section>& sections, float creaseAngle) {
    const auto rows = static_cast<std::uint32_t>(sections.size());
    const auto columns = static_cast<std::uint32_t>(sections.at(0).size());
    Mesh mesh;
    for (std::uint32_t row = 0; row < rows; ++row) {
        if (sections[row].size() != columns)
            throw std::invalid_argument("sections differ in their number of points");
        for (std::uint32_t column = 0; column < columns; ++column) {
            mesh.vertices.push_back(
                {sections[row][column], {}, Vec2(column, row) / Vec2(columns - 1, rows - 1)});
            if (row == 0 || column == 0) continue;
            const std::uint32_t last = row * columns + column;
            // The corner diagonally before `last`. With 3 columns, row 1 and column 1 give last =
            // 4 and first = 0, hence the triangles 0, 1, 4 and 0, 4, 3.
            const std::uint32_t first = last - columns - 1;
            mesh.indices.insert(mesh.indices.end(), {first, first + 1, last, first, last, last - 1});
        }
    }
    return mesh.smooth(creaseAngle);
}

Mesh loft(const std::vector<Section>& sections, Ends ends, float creaseAngle) {
    std::vector<Section> rings = sections;
    // Repeats the first point instead of reusing its vertex, so that the seam can have u = 0 on
    // one side and u = 1 on the other. Smoothing goes by place and still blends across it.
    for (Section& ring : rings) ring.push_back(ring.at(0));
    const Mesh skin = sheet(rings, creaseAngle);
    // Built even for open ends, because only a closed mesh has a volume whose sign tells inside
    // from outside. The caps join after the skin is smoothed, so their rims stay sharp.
    const Mesh solid = Mesh(skin).add(cap(sections.front())).add(cap(sections.back()).flip());

    Mesh mesh = ends == Ends::Closed ? solid : skin;
    if (signedVolume(solid, centerOf(sections.front())) < 0) mesh.flip();
    return mesh;
}

Section spline(const Section& points, int steps) {
    Section curve;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 leaving = slopeAt(points, i);
        const Vec3 arriving = slopeAt(points, i + 1);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // The last term bends the line to the slopes and vanishes at both ends of the piece.
            // Halfway it adds an eighth of `leaving` minus `arriving`.
            curve.push_back(points[i] + (points[i + 1] - points[i]) * ramp(0, 1, t) +
                            (leaving * (1 - t) - arriving * t) * t * (1 - t));
        }
    }
    // Each piece leaves out its end, which the next one starts with, so only the last point is
    // missing. 3 points at 4 steps give 9.
    curve.push_back(points.back());
    return curve;
}

Outline spline(const Outline& points, int steps) {
    const Section curve = spline(section(points, 0), steps);
    return {curve.begin(), curve.end()};
}

std::vector<Section> spline(const std::vector<Section>& sections, int steps) {
    std::vector<Section> result((sections.size() - 1) * steps + 1);
    for (std::size_t point = 0; point < sections.front().size(); ++point) {
        Section stringer;
        for (const Section& given : sections) stringer.push_back(given.at(point));
        const Section curve = spline(stringer, steps);
        for (std::size_t i = 0; i < curve.size(); ++i) result[i].push_back(curve[i]);
    }
    return result;
}

Mesh pipe(const Section& path, float radius, int sides, Ends ends) {
    std::vector<Section> rings;
    // Tilted a little, so that a path straight up is not parallel to it. Each ring then passes its
    // own up on to the next, which keeps the pipe from twisting suddenly.
    Vec3 up = glm::normalize(Vec3{0.01f, 1, 0.02f});
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Adding the directions of both neighbouring steps sets the ring halfway through a bend.
        // At the ends the clamped index makes one difference zero.
        const Vec3 along = normalized(path[std::min(i + 1, path.size() - 1)] - path[i]) +
                           normalized(path[i] - path[i == 0 ? 0 : i - 1]);
        const Quat frame = lookRotation(along, up);
        up = frame * kUp;
        Section& ring = rings.emplace_back();
        for (const Vec2& point : ellipse({}, Vec2(radius), sides))
            ring.push_back(path[i] + frame * Vec3(point, 0));
    }
    // Wide enough to shade a pipe of 4 sides, whose faces meet at 90 degrees, as round; with 3
    // sides they meet at 120 and stay sharp.
    return loft(rings, ends, 95);
}

Mesh wing(const std::vector<WingStation>& stations, int chordSteps, float chordFrom, float chordTo) {
    const Vec3 span = stations.back().leadingEdge - stations.front().leadingEdge;
    const Vec3 chord = stations.front().trailingEdge - stations.front().leadingEdge;
    const Vec3 across = normalized(glm::cross(normalized(span), normalized(chord)));

    std::vector<Section> ribs;
    for (const WingStation& station : stations) {
        const Vec3 thickness =
            across * station.thickness * glm::distance(station.leadingEdge, station.trailingEdge);
        // Runs from front to back on one side and returns on the other. With 4 steps, step 0 fills
        // points 0 and 9, and step 4 fills 4 and 5. Where the two coincide, smoothing drops the
        // empty triangles.
        Section& rib = ribs.emplace_back(2 * (chordSteps + 1));
        for (int step = 0; step <= chordSteps; ++step) {
            // Closer together at the front, where the section curves most.
            const float x =
                glm::mix(chordFrom, chordTo, glm::pow(static_cast<float>(step) / chordSteps, 2.0f));
            const Vec3 middle = glm::mix(station.leadingEdge, station.trailingEdge, x);
            rib[step] = middle + thickness * aerofoilHeight(x);
            rib[rib.size() - 1 - step] = middle - thickness * aerofoilHeight(x);
        }
    }
    return loft(ribs);
}

}  // namespace bake
