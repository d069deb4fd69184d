/*
 * Just before the water surface is drawn, this renders the scene as the head camera sees it,
 * through switched-off cameras of its own, and puts the pictures on the surface's material.
 * `beforeDraw()` looks up the supported mode first, because the lower of that and the wanted mode
 * decides which cameras are prepared, which pictures are drawn and which shader keyword is set.
 * Apart from that, `frame()` moves the waves by writing their offsets to the same material.
 * `deactivated()` takes the pictures off the material and destroys the cameras.
 */
#include "game/pilot/water.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "game/shared/names.h"

namespace game {
namespace {

constexpr char kReflectionTexture[] = "_ReflectionTex";
constexpr char kRefractionTexture[] = "_RefractionTex";
/// By WaterMode.
constexpr std::array kKeywords{"WATER_SIMPLE", "WATER_REFLECTIVE", "WATER_REFRACTIVE"};
/// Wave speeds are given per so many seconds.
constexpr double kWaveTime = 20;

}  // namespace

void Water2::describe(Fields& fields) {
    fields.add("waterMode", waterMode);
    fields.add("disablePixelLights", disablePixelLights);
    fields.add("textureSize", textureSize);
    fields.add("clipPlaneOffset", clipPlaneOffset);
    fields.add("reflectLayers", reflectLayers);
    fields.add("refractLayers", refractLayers);
    fields.add("m_HardwareWaterSupport", m_HardwareWaterSupport);
    fields.add("m_ReflectionCameras", m_ReflectionCameras);
    fields.add("m_RefractionCameras", m_RefractionCameras);
    fields.add("m_ReflectionTexture", m_ReflectionTexture);
    fields.add("m_RefractionTexture", m_RefractionTexture);
}

void Water2::frame() {
    Material* material = sharedMaterial();
    if (!material) return;
    const Vec4 scale = material->number("_WaveScale") * Vec4(1, 1, 0.4f, 0.45f);
    Vec4 offset = material->vector("WaveSpeed") * scale;
    const double time = engine().clock().sinceSceneLoad() / kWaveTime;
    // Drops whole units and leaves -0.5 to 0.5, so 2.7 becomes -0.3. Done in double precision,
    // this keeps the offsets fine enough for a float however long the scene runs.
    for (int i = 0; i < 4; ++i) offset[i] = static_cast<float>(std::remainder(offset[i] * time, 1.0));
    material->vectors["_WaveOffset"] = offset;
    material->vectors["_WaveScale4"] = scale;
}

void Water2::beforeDraw(Camera& camera) {
    Material* material = sharedMaterial();
    const Ref<Object> head = find(names::kHead);
    const Camera* source = head ? head->tryGet<Camera>() : nullptr;
    // Only mirror cameras draw while they are switched off, and a mirror must not start more mirrors.
    if (!material || !source || !camera.enabled()) return;

    m_HardwareWaterSupport = FindHardwareWaterSupport();
    CreateWaterObjects(*source);
    int& pixelLights = engine().graphics().pixelLightCount;
    // The light count belongs to the whole renderer, so it is put back once both pictures are
    // drawn.
    const int usualPixelLights = pixelLights;
    if (disablePixelLights) pixelLights = 0;

    // The order of the enum matters: Refractive ranks above Reflective, so that mode draws both
    // pictures.
    if (GetWaterMode() >= WaterMode::Reflective) {
        // Read from the right: the world is first mirrored at the surface and then seen from the
        // head camera.
        drawMirror(*m_ReflectionCameras, *source, source->viewMatrix() * reflection(), 1, reflectLayers);
        material->textures[kReflectionTexture] = m_ReflectionTexture;
    }
    if (GetWaterMode() == WaterMode::Refractive) {
        drawMirror(*m_RefractionCameras, *source, source->viewMatrix(), -1, refractLayers);
        material->textures[kRefractionTexture] = m_RefractionTexture;
    }
    pixelLights = usualPixelLights;
    selectKeyword();
}

void Water2::deactivated() {
    if (Material* material = sharedMaterial()) {
        material->textures.erase(kReflectionTexture);
        material->textures.erase(kRefractionTexture);
    }
    for (const Ref<Camera>& mirror : {m_ReflectionCameras, m_RefractionCameras}) {
        if (mirror) scene().destroy(mirror->object());
    }
    m_ReflectionTexture = m_RefractionTexture = nullptr;
}

Material* Water2::sharedMaterial() const {
    const auto* renderer = object().tryGet<MeshRenderer>();
    return renderer ? renderer->material.get() : nullptr;
}

WaterMode Water2::FindHardwareWaterSupport() const {
    // The material must exist, which `beforeDraw()` checks before it calls this. An absent or
    // unknown tag counts as Simple.
    const std::string tag = sharedMaterial()->tag("WATERMODE");
    if (tag == "Refractive") return WaterMode::Refractive;
    return tag == "Reflective" ? WaterMode::Reflective : WaterMode::Simple;
}

void Water2::CreateWaterObjects(const Camera& source) {
    if (GetWaterMode() >= WaterMode::Reflective)
        m_ReflectionTexture =
            prepareMirror(m_ReflectionCameras, "Water Refl Camera", "__WaterReflection", source);
    if (GetWaterMode() == WaterMode::Refractive)
        m_RefractionTexture =
            prepareMirror(m_RefractionCameras, "Water Refr Camera", "__WaterRefraction", source);
}

std::shared_ptr<Texture> Water2::prepareMirror(Ref<Camera>& mirror, std::string_view cameraName,
                                               std::string_view textureName, const Camera& source) {
    // The camera and its target are made once, but size and lens are set on each call, so that
    // changes to `textureSize` or to the head camera's zoom carry over.
    if (!mirror) {
        mirror = scene().create(fmt::format("{} id{} for {}", cameraName, id(), source.id())).add<Camera>();
        mirror->setEnabled(false);
        mirror->target = Texture::renderTarget(fmt::format("{}{}", textureName, id()));
    }
    mirror->targetSize = Vec2(static_cast<float>(textureSize));
    UpdateCameraModes(source, *mirror);
    return mirror->target;
}

void Water2::UpdateCameraModes(const Camera& src, Camera& dest) {
    dest.clear = src.clear;
    dest.background = src.background;
    dest.farClip = src.farClip;
    dest.nearClip = src.nearClip;
    dest.orthographic = src.orthographic;
    dest.fieldOfView = src.fieldOfView;
    // The pictures are square, so the camera needs the source's aspect to cover the same view.
    dest.aspect = src.effectiveAspect();
    dest.orthographicSize = src.orthographicSize;
}

// Builds the plane as a unit normal and a distance, whose dot product with a point (x, y, z, 1) is
// 0 on the plane. With an identity view, a level surface at height 10 and an offset of 0.07, side
// 1 gives (0, 1, 0, -10.07) and side -1 gives (0, -1, 0, 10.07).
DVec4 Water2::CameraSpacePlane(const DMat4& view, double side) const {
    const DVec3 normal(object().up());
    const DVec3 point(view * DVec4(object().drawnPose().position + normal * double{clipPlaneOffset}, 1));
    // The 0 as fourth component keeps the view's translation out of the direction.
    const DVec3 facing = glm::normalize(DVec3(view * DVec4(normal, 0))) * side;
    return {facing, -glm::dot(point, facing)};
}

DMat4 Water2::reflection() const {
    const DVec4 plane = CameraSpacePlane(DMat4(1), 1);
    // Moves a point along the normal by twice its distance from the plane. For the plane (0, 1, 0,
    // -10.07), a point at height 12 is 1.93 above it and lands at 12 - 3.86 = 8.14.
    return DMat4(1) - 2.0 * glm::outerProduct(DVec4(DVec3(plane), 0), plane);
}

void Water2::drawMirror(Camera& mirror, const Camera& source, const DMat4& view, double side,
                        LayerMask layers) {
    mirror.layers = layers.without(layers::kWater);
    engine().graphics().drawView(mirror,
                                 {.view = view,
                                  .projection = source.obliqueProjection(CameraSpacePlane(view, side)),
                                  .culling = source.projectionMatrix() * source.viewMatrix()});
}

void Water2::selectKeyword() const {
    std::set<std::string>& keywords = engine().graphics().keywords;
    // The keywords are shared by the whole renderer, so one left by a water in another mode has to
    // go before this one's is added.
    for (const char* keyword : kKeywords) keywords.erase(keyword);
    keywords.insert(kKeywords[static_cast<std::size_t>(GetWaterMode())]);
}

}  // namespace game
