/*
 * Paints one view's queue of draws into the surface that is bound. Opaque draws come first, then
 * the sky, then blended draws from far to near. Where the depth buffer is not precise enough, the
 * distance is cut into slices, each with its own projection and its own part of the depth range,
 * and each slice is one pass over the draws. For every draw, paintDraw picks a shader variant from
 * what the draw needs, sets view uniforms once per program and pass, and sets material, lights and
 * GL state each time.
 */
#include "engine/render/gl/view_painter.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/gl/shadow_map.h"
#include "engine/render/light.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

const std::string kStandardShader = "shaders/standard.glsl";
/// As in that shader.
constexpr std::size_t kMostLights = 4;
/// Point lights are no stronger than this, however high their intensity.
constexpr float kStrongestLight = 4;
constexpr int kShadowUnit = 7;
/// Under a sky, what reaches beyond the far clip plane is not cut off before this distance: the sea must meet
/// the horizon however short the view distance is.
constexpr float kHorizon = 1e6f;
/// The largest ratio of far to near that a third of a fixed-point depth buffer serves well.
constexpr float kWidestSlice = 1000;

// An upper bound for the distance from the eye, at the origin, to any point of the box: it
// measures the corner that lies farthest out on all three axes.
float farthest(const Box& box) {
    return glm::length(glm::abs(box.center) + box.halfSize);
}

void setBlend(Blend blend) {
    if (blend == Blend::Opaque || blend == Blend::Cutout) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // Alpha and additive blending differ only in how much of the colour behind they keep. The
    // alpha channel gathers coverage in both cases.
    glBlendFuncSeparate(GL_SRC_ALPHA, blend == Blend::Alpha ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

ViewPainter::ViewPainter(const Tools& tools, const View& view, const Daylight& daylight,
                         const ShadowMap* shadows, bool upsideDown)
    : tools_(tools), view_(view), daylight_(daylight), shadows_(shadows), upsideDown_(upsideDown) {}

void ViewPainter::paint(const DrawQueue& queue, Clear clear, Color background) {
    // Above murk the air's colour replaces the sky, so the sky is not drawn and the colour buffer
    // is cleared to that colour instead.
    const Material* sky = clear == Clear::Sky && !daylight_.aboveMurk ? tools_.graphics.sky.get() : nullptr;
    const Vec4 color = daylight_.aboveMurk ? Vec4(daylight_.airColor, 1) : toVec4(background);
    glClearColor(color.r, color.g, color.b, color.a);
    glDepthMask(GL_TRUE);
    // Depth is cleared for every view, so a camera that clears nothing still draws over the
    // earlier picture without being hidden by it. Colour is left alone if the sky will fill it
    // anyway.
    glClear(GL_DEPTH_BUFFER_BIT | (clear == Clear::Nothing || sky ? 0 : GL_COLOR_BUFFER_BIT));
    if (!queue.looseIndices.empty())
        tools_.loose.upload(queue.looseVertices, queue.looseIndices, GL_STREAM_DRAW);

    const std::vector<Slice> nearToFar = slices(clear);
    // Slices have separate depth ranges, so any order would look right here; going from near to
    // far lets the depth test reject hidden pixels behind what is already drawn.
    for (const Slice& slice : nearToFar) paintPass(slice, queue.opaque);
    if (sky) {
        beginPass(nearToFar.back());
        // Goes directly to paintDraw, because this draw carries no box that paintPass could
        // compare with the slice. Coming after the opaque draws, it need not be shaded where they
        // cover it.
        paintDraw({.mesh = &tools_.skyBox, .count = tools_.skyBox.parts.front().count, .material = sky});
    }
    for (auto slice = nearToFar.rbegin(); slice != nearToFar.rend(); ++slice)
        paintPass(*slice, queue.blended);
    // Otherwise whatever draws next, such as a shadow map, would be squeezed into the last slice's
    // range.
    glDepthRangef(0, 1);
}

std::vector<ViewPainter::Slice> ViewPainter::slices(Clear clear) const {
    // The lower limit on near keeps far / near finite, and a far of at least twice near keeps its
    // logarithm positive, so there is at least one slice.
    const float near = std::max(view_.nearClip, 1e-4f);
    const float far = std::max(view_.farClip, clear == Clear::Sky ? kHorizon : 2 * near);
    if (tools_.device.abilities().unitDepth || view_.orthographic || view_.oblique)
        return {{near, far, 0, 1}};

    // The slices share one ratio of far to near. For 0.1 to 1,000,000 the ratio is 10^7, which
    // needs 7/3 and so 3 slices, ending near 21.5, 4,640 and 1,000,000.
    const float count = std::ceil(std::log(far / near) / std::log(kWidestSlice));
    const auto distanceAt = [&](float index) { return near * std::pow(far / near, index / count); };
    std::vector<Slice> result;
    for (float i = 0; i < count; ++i)
        result.push_back({distanceAt(i), distanceAt(i + 1), 1 - (i + 1) / count, 1 - i / count});
    return result;
}

void ViewPainter::beginPass(const Slice& slice) {
    DMat4 projection = view_.projection;
    // Orthographic and oblique projections keep their own depth terms, which is why slices gives
    // them a single slice.
    if (!view_.orthographic && !view_.oblique) {
        // A little beyond its end, so that no crack opens between two slices.
        const double near = slice.from, far = slice.to * 1.002;
        // These two terms map the slice's start to -1 and its end to 1. This is also where the
        // horizon distance chosen in slices takes effect, in place of the camera's own far plane.
        projection[2][2] = (far + near) / (far - near);
        projection[3][2] = -2 * far * near / (far - near);
    }
    if (upsideDown_) projection[1][1] = -projection[1][1];
    toClip_ = tools_.device.reversedDepth(projection) * view_.turn;
    glDepthRangef(slice.lowDepth, slice.highDepth);
    // Raised before anything is painted, so a program's stored pass differs from it at first use
    // and the view uniforms get set.
    ++tools_.passes;
}

void ViewPainter::paintPass(const Slice& slice, const std::vector<Draw>& draws) {
    beginPass(slice);
    const bool whole = slice.highDepth - slice.lowDepth == 1;
    for (const Draw& draw : draws) {
        const float middle = glm::dot(draw.box.center, view_.forward),
                    reach = draw.box.reachAlong(view_.forward);
        // A draw that spans a boundary is painted in both slices, each clipping its own part: one
        // reaching from 15 to 25 appears on both sides of a boundary at 21.5. With a single slice
        // the test is skipped and clipping does the work.
        if (whole || (middle + reach >= slice.from && middle - reach <= slice.to)) paintDraw(draw);
    }
}

void ViewPainter::paintDraw(const Draw& draw) {
    const Material& material = *draw.material;
    const bool standard = material.shader.empty();
    // Lost in the fog, it would look no different from the sky behind it.
    if (standard && material.fog && daylight_.aboveMurk.value_or(0) == 0 &&
        daylight_.visibility(draw.box.distanceTo(Vec3(0))) < 0.002f)
        return;

    // Shadows and lights are settled before the program is chosen, since both decide which defines
    // it is compiled with.
    const bool shadowed =
        standard && material.lit && draw.receivesShadows && shadows_ && shadows_->fallsOn(draw.box);
    const auto lights = standard && material.lit ? lightsOn(draw) : std::vector<const Stage::Entry<Light>*>();
    Program& program = tools_.device.program(standard ? kStandardShader : material.shader,
                                             definesFor(draw, shadowed, !lights.empty()));
    program.use();
    // Set once per program and pass. The shadow map can be bound here too, because SHADOWS is
    // among the defines and so draws with and without shadows use different variants. It then
    // stays bound, as setMaterial keeps off its unit.
    if (std::exchange(program.pass, tools_.passes) != tools_.passes) {
        setViewUniforms(program);
        if (shadowed) shadows_->bind(program, kShadowUnit);
    }
    setMaterial(program, draw);
    if (!lights.empty()) setLights(program, lights);
    program.set("uPlace", draw.place);
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling. It
    // is costly, so it is worked out only for shaders that use it.
    if (program.has("uNormalPlace")) program.set("uNormalPlace", glm::inverseTranspose(Mat3(draw.place)));
    setState(draw);
    tools_.device.draw(draw.mesh ? tools_.device.geometry(*draw.mesh) : tools_.loose, draw.primitive,
                       draw.first, draw.count);
    // Or the next material of this shader would inherit those that it does not set itself.
    for (const auto& [name, vector] : material.vectors) program.set(name, Vec4(0));
    for (const auto& [name, number] : material.floats) program.set(name, 0.0f);
}

/// The nearest first.
std::vector<const Stage::Entry<Light>*> ViewPainter::lightsOn(const Draw& draw) const {
    // Distance is measured in units of the light's range, so 1 is where its reach ends. A light 4
    // away with range 10 scores 0.4 and goes before one 2 away with range 3, which scores 0.67.
    const auto distanceOf = [&](const Stage::Entry<Light>* light) {
        return draw.box.distanceTo(Vec3(light->pose->position - view_.eye)) / light->component->range;
    };
    std::vector<const Stage::Entry<Light>*> lights;
    for (const auto& light : tools_.stage.pointLights) {
        if (distanceOf(&light) < 1 && tools_.stage.shows(light, view_) &&
            view_.sees({Vec3(light.pose->position - view_.eye), Vec3(light.component->range)}))
            lights.push_back(&light);
    }
    std::ranges::stable_sort(lights, {}, distanceOf);
    // The sort comes first, so the lights dropped beyond the limit are the least important ones.
    lights.resize(std::min(lights.size(), kMostLights));
    return lights;
}

/// A software renderer pays for every line of a shader at every pixel, so each draw gets only what it needs.
std::string ViewPainter::definesFor(const Draw& draw, bool shadowed, bool lamps) const {
    const Material& material = *draw.material;
    std::string defines;
    const auto define = [&](bool wanted, std::string_view name) {
        if (wanted) defines.append("#define ").append(name).append("\n");
    };
    define(daylight_.aboveMurk.has_value(), "MURK");
    // A material with its own shader gets just MURK and the global keywords; the features below
    // belong to the standard shader.
    if (!material.shader.empty()) {
        for (const std::string& keyword : tools_.graphics.keywords) define(true, keyword);
        return defines;
    }
    define(material.texture || draw.letters, "TEXTURE");
    define(material.detail != nullptr, "DETAIL");
    define(material.emissiveTexture != nullptr, "EMISSIVE_TEXTURE");
    define(material.blend == Blend::Cutout, "CUTOUT");
    define(material.lit, "LIT");
    define(material.lit && (material.specular > 0 || material.reflectivity > 0), "SHINE");
    // Judged at the box's farthest corner, so fog is left out only if even that point is
    // practically clear.
    define(material.fog && daylight_.visibility(farthest(draw.box)) < 0.999f, "FOG");
    define(draw.primitive == Mesh::Primitive::Points, "POINTS");
    define(shadowed, "SHADOWS");
    define(lamps, "LAMPS");
    return defines;
}

void ViewPainter::setViewUniforms(const Program& program) const {
    program.set("uToClip", toClip_);
    // The clip depth of the far end under reversed depth: 0 where clip space runs from 0 to 1, and
    // -1 where it runs from -1 to 1.
    program.set("uFarDepth", tools_.device.abilities().unitDepth ? 0.0f : -1.0f);
    program.set("uEye", Vec3(view_.eye));
    program.set("uPixelSize", view_.pixelSize(1));
    program.set("uTime", tools_.time);
    program.set("uToSun", daylight_.toSun);
    program.set("uSunLight", daylight_.sunLight);
    program.set("uSkyLight", daylight_.skyLight);
    program.set("uGroundLight", daylight_.groundLight);
    program.set("uAir", Vec4(daylight_.airColor, daylight_.overcast));
    program.set("uFog",
                Vec4(daylight_.density, daylight_.offset, daylight_.slope, daylight_.aboveMurk.value_or(0)));
    if (const Material* sky = tools_.graphics.sky.get())
        program.set("uZenith", glm::mix(Vec3(sky->vector("zenith")), daylight_.airColor, daylight_.overcast));
}

void ViewPainter::setState(const Draw& draw) const {
    const Material& material = *draw.material;
    setBlend(material.blend);
    // Blended things are tested against depth but do not write it, so they cannot hide other
    // blended things that are painted after them. paint turns writing on again before it clears.
    glDepthMask(!material.blended());
    (material.depthTest ? glEnable : glDisable)(GL_DEPTH_TEST);
    (material.doubleSided ? glDisable : glEnable)(GL_CULL_FACE);
    // Each of the three reverses the winding, and two of them cancel out: a mirrored object in a
    // mirrored view has its usual front face.
    const bool turnedOver = view_.mirrored ^ upsideDown_ ^ (glm::determinant(Mat3(draw.place)) < 0);
    glFrontFace(turnedOver ? GL_CCW : GL_CW);
    (material.depthBias != 0 ? glEnable : glDisable)(GL_POLYGON_OFFSET_FILL);
    // A step of a floating-point buffer is far finer than one of a fixed-point buffer.
    const float steps = tools_.device.abilities().unitDepth ? 256 : 2;
    glPolygonOffset(0.1f * material.depthBias, steps * material.depthBias);
}

void ViewPainter::setMaterial(const Program& program, const Draw& draw) const {
    const Material& material = *draw.material;
    program.set("uColor", toVec4(material.color));
    program.set("uTiling", Vec4(material.tiling, material.offset));
    program.set("uEmissive", Vec3(toVec4(material.emissive)));
    program.set("uGlow", draw.glow);
    program.set("uShine", Vec3(material.specular, material.shininess, material.reflectivity));
    program.set("uSurface",
                Vec4(material.backlight, material.doubleSided, 1 / material.detailSize, material.pointSize));
    program.set("uAdditive", material.blend == Blend::Additive ? 1.0f : 0.0f);
    // These follow the standard uniforms, so a material value with the same name wins.
    for (const auto& [name, vector] : material.vectors) program.set(name, vector);
    for (const auto& [name, number] : material.floats) program.set(name, number);

    int unit = 0;
    const auto bind = [&](std::string_view name, const std::shared_ptr<Texture>& texture, bool clamp) {
        // Units are handed out only for textures the program has: without uDetail, uTexture gets
        // unit 0 and uEmissiveTexture unit 1. Binding stops at unit 7, which is kept for the
        // shadow map.
        if (!program.has(name) || unit == kShadowUnit) return;
        program.set(name, unit);
        tools_.device.bind(unit++, texture.get(), clamp);
    };
    // Letters take their picture from the shared atlas, and the material's own textures are left
    // unbound.
    if (draw.letters) {
        program.set("uTexture", 0);
        return tools_.device.bind(0, tools_.letters, true);
    }
    bind("uTexture", material.texture, material.clamp);
    bind("uDetail", material.detail, false);
    bind("uEmissiveTexture", material.emissiveTexture, material.clamp);
    for (const auto& [name, texture] : material.textures) bind(name, texture, material.clamp);
}

void ViewPainter::setLights(const Program& program,
                            const std::vector<const Stage::Entry<Light>*>& lights) const {
    std::vector<Vec4> places, colors;
    for (const auto* entry : lights) {
        const Light& light = *entry->component;
        // Places are relative to the eye, subtracted in the pose's own precision before being
        // narrowed to float.
        places.emplace_back(entry->pose->position - view_.eye, 1 / light.range);
        colors.push_back(toVec4(light.color) * std::min(light.strength(), kStrongestLight));
    }
    const auto count = static_cast<int>(lights.size());
    program.set("uLampPlaces", places);
    program.set("uLampColors", colors);
    program.set("uLampCount", count);
    // Held between 0 and the number of lights passed: with 3 lights, a setting of 5 becomes 3. As
    // the lights are sorted, the ones counted are the nearest.
    program.set("uPixelLampCount", std::clamp(tools_.graphics.pixelLightCount, 0, count));
}

}  // namespace engine
