/*
 * Renders the sun's depth map for one view and tells painters which boxes its shadows may reach. A
 * call to draw fits two squares ahead of the eye, gathers the casters in sun space and renders
 * them into the left and right halves of one texture. After that, fallsOn tests boxes against the
 * same casters, and bind passes the texture and the transforms to a shader. Both rely on the state
 * of the latest draw, and positions are relative to that view's eye.
 */
#include "engine/render/gl/shadow_map.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

constexpr std::size_t kFine = 0, kWide = 1;
/// The fine square's radius as a share of the wide one's, and its upper limit.
constexpr float kFineShare = 0.2f, kLargestFine = 40;
/// A square's centre lies this share of its radius ahead of the eye.
constexpr float kAhead = 0.6f;
/// How much farther toward the sun than the wide square's radius a thing still casts its shadow.
constexpr float kCasterHeadroom = 300;
/// Things with a smaller radius, in pixels of the map, cast no shadow.
constexpr float kSmallestCaster = 1.5f;

// Compares only across the light's direction and ignores depth; boxes that merely touch do not
// overlap.
bool overlaps(const Box& box, Vec2 center, Vec2 halfSize) {
    return glm::all(glm::lessThan(glm::abs(Vec2(box.center) - center), Vec2(box.halfSize) + halfSize));
}

}  // namespace

void ShadowMap::draw(const Stage& stage, const View& view, Vec3 toSun, float distance) {
    // Emptied before any early return, so that fallsOn answers false when nothing was drawn.
    casters_.clear();
    if (distance <= 0) return;
    // The conjugate of a unit quaternion is its inverse, so this matrix leads from eye space into
    // sun space.
    toSunSpace_ = glm::mat3_cast(glm::conjugate(lookRotation(-toSun)));
    // The centre lies 0.6 radii ahead, so the wide square ends 1.6 radii from the eye. A distance
    // of 160 gives a radius of 100 with its centre 60 ahead, and a fine radius of 20; the fine
    // limit of 40 takes effect beyond a distance of 320.
    const float radius = distance / (1 + kAhead);
    squares_ = {squareAhead(view, std::min(radius * kFineShare, kLargestFine)), squareAhead(view, radius)};
    // collectCasters, fallsOn and projectionOf all use depth_, so it has to be set before the
    // casters are gathered.
    depth_ = distance + kCasterHeadroom;
    collectCasters(stage, view);
    if (casters_.empty()) return;

    prepareTexture();
    glDepthMask(GL_TRUE);
    // Clears both halves at once, as glClear disregards the viewport. It does obey the depth mask,
    // which a painter may have left off.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The map's GL_GEQUAL test lights a point whose depth is at least the stored one. Lowering the
    // stored depths a little keeps surfaces from shadowing themselves.
    glPolygonOffset(-1.5f, -3);
    drawSquare(kFine);
    drawSquare(kWide);
}

bool ShadowMap::fallsOn(const Box& box) const {
    if (casters_.empty() || box.distanceTo(Vec3(0)) > depth_) return false;
    const Box receiver = inSunSpace(box);
    return std::ranges::any_of(casters_, [&](const Draw& caster) {
        return overlaps(caster.box, Vec2(receiver.center), Vec2(receiver.halfSize));
    });
}

void ShadowMap::bind(const Program& program, int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // A sampler object left on the unit would override the texture's own filter and comparison
    // mode.
    glBindSampler(unit, 0);
    const Square &fine = squares_[kFine], &wide = squares_[kWide];
    program.set("uShadowMap", unit);
    program.set("uToShadow", Mat4(projectionOf(wide)));
    // Takes a position in the wide square, from -1 to 1, to the fine one: scale by z, then add xy.
    // With radii of 100 and 20 and a common centre, the scale is 5, so the fine square covers -0.2
    // to 0.2 of the wide one.
    program.set("uWideToFine", Vec3((wide.center - fine.center) / fine.radius, wide.radius / fine.radius));
    program.set("uShadowPixel", 2 * fine.radius / static_cast<float>(side_));
}

Box ShadowMap::inSunSpace(const Box& box) const {
    // The columns of the transpose are sun space's axes seen from eye space; the box's reach along
    // each gives the half size of a box that encloses it after turning.
    const Mat3 axes = glm::transpose(toSunSpace_);
    return {toSunSpace_ * box.center,
            {box.reachAlong(axes[0]), box.reachAlong(axes[1]), box.reachAlong(axes[2])}};
}

/// It moves by whole pixels of the map, so that the shadows' edges stand still.
ShadowMap::Square ShadowMap::squareAhead(const View& view, float radius) const {
    // Uses the quality setting rather than side_, which prepareTexture updates only later.
    const double pixel = 2.0 * radius / device_.quality().shadowSide;
    const glm::dvec2 eye(glm::dmat3(toSunSpace_) * view.eye);
    const glm::dvec2 wanted = eye + glm::dvec2(toSunSpace_ * view.forward * (kAhead * radius));
    // Rounding happens in world coordinates, in double precision, and the eye is subtracted last.
    // With a pixel of 0.1, an eye at 5.03 and a wanted centre of 8.07, the square snaps to 8.1,
    // which is 3.07 from the eye.
    return {Vec2(glm::round(wanted / pixel) * pixel - eye), radius};
}

DMat4 ShadowMap::projectionOf(const Square& square) const {
    const Vec2 low = square.center - square.radius, high = square.center + square.radius;
    return DMat4(glm::orthoLH_NO(low.x, high.x, low.y, high.y, -depth_, depth_) * Mat4(toSunSpace_));
}

void ShadowMap::collectCasters(const Stage& stage, const View& view) {
    const Square& wide = squares_[kWide];
    DrawQueue queue;
    for (const Stage::MeshEntry& entry : stage.meshes) {
        if (!entry.component->castShadows || !stage.shows(entry, view)) continue;
        const Box box = entry.boxFrom(view.eye);
        if (box.distanceTo(Vec3(0)) > depth_ || !worthDrawing(entry, box, view)) continue;
        // Left out unless the view sees some of the space between it and the end of its shadow.
        const Vec3 halfShadow = glm::transpose(toSunSpace_)[2] * (0.5f * depth_);
        // The box is stretched along the light to cover its whole shadow: with depth_ at 400 the
        // centre moves 200 and the half size grows by 200, which spans everything from the caster
        // to 400 beyond it.
        if (overlaps(inSunSpace(box), wide.center, Vec2(wide.radius)) &&
            view.sees({box.center + halfShadow, box.halfSize + glm::abs(halfShadow)}))
            queue.addMesh(entry, view, plain_);
    }
    for (Draw& draw : queue.opaque) {
        const Material& material = *draw.material;
        // Only lit triangles with the standard shader cast shadows. Blended things are left out
        // already, because only the opaque list is read.
        if (!material.lit || material.depthBias > 0 || !material.shader.empty() ||
            draw.primitive != Mesh::Primitive::Triangles)
            continue;
        // Converted once here, as fallsOn and drawSquare compare these boxes many times.
        draw.box = inSunSpace(draw.box);
        casters_.push_back(draw);
    }
}

void ShadowMap::prepareTexture() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (side_ == device_.quality().shadowSide) return;
    side_ = device_.quality().shadowSide;
    // Storage made by glTexStorage2D cannot be resized, so a new size needs a new texture. The
    // assignment swaps names, and the temporary deletes the old texture.
    texture_ = GlTexture();
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, 2 * side_, side_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_GEQUAL);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
}

void ShadowMap::drawSquare(std::size_t index) {
    const Square& square = squares_[index];
    glViewport(static_cast<int>(index) * side_, 0, side_, side_);
    const Mat4 toClip(device_.reversedDepth(projectionOf(square)));
    // Turns pixels into world units: with a radius of 100 and a side of 1000 a pixel is 0.2, so
    // casters with a radius below 0.3 are skipped. In a fine square of radius 20 the limit is
    // 0.06, so small things still cast shadows near the eye.
    const float smallest = kSmallestCaster * 2 * square.radius / static_cast<float>(side_);
    for (const Draw& caster : casters_) {
        if (!overlaps(caster.box, square.center, Vec2(square.radius)) ||
            glm::length(caster.box.halfSize) < smallest)
            continue;
        const Material& material = *caster.material;
        const bool cutout = material.blend == Blend::Cutout;
        const Program& program = device_.program("shaders/shadow.glsl", cutout ? "#define CUTOUT\n" : "");
        program.use();
        program.set("uToClip", toClip * caster.place);
        if (cutout) {
            program.set("uTiling", Vec4(material.tiling, material.offset));
            device_.bind(0, material.texture.get(), material.clamp);
        }
        (material.doubleSided ? glDisable : glEnable)(GL_CULL_FACE);
        // A placement that mirrors the mesh reverses its winding, so the front face has to change
        // with it.
        glFrontFace(glm::determinant(Mat3(caster.place)) < 0 ? GL_CCW : GL_CW);
        device_.draw(device_.geometry(*caster.mesh), caster.primitive, caster.first, caster.count);
    }
}

}  // namespace engine
