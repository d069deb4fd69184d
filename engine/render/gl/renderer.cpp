/*
 * Draws a frame from the scene: it gathers what can be seen into a Stage, then draws the screen's
 * cameras in order and the overlay on top. Each camera's view goes through drawCamera, which
 * builds a queue, refreshes the render targets the queue shows, draws shadows and hands the rest
 * to a ViewPainter. Refreshing a target calls drawCamera again for the camera behind it, so views
 * nest, and refreshed_ keeps that from going on forever. The finished picture is always left in
 * screen_, from where it is read back or copied to the window.
 */
#include "engine/render/gl/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/view_painter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/library.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Shaders get the time within this many seconds, so that single precision keeps their motion smooth.
constexpr double kTimePeriod = 10000;

Viewpoint ownViewpoint(const Camera& camera) {
    const DMat4 view = camera.viewMatrix(), projection = camera.projectionMatrix();
    return {view, projection, projection * view};
}

// Surfaces are kept from frame to frame and rebuilt only when the size, sample count or depth
// format changes.
void keepFormat(std::optional<Surface>& surface, const Surface::Format& format) {
    if (!surface || surface->format() != format) surface.emplace(format);
}

void runHooks(const Object& object, const Component& renderer, Camera& camera) {
    // By index, as a handler may add components.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component& component = *object.components()[i];
        if (&component != &renderer && component.live())
            object.scene().call(component, "beforeDraw", [&] { component.beforeDraw(camera); });
    }
}

void clipTo(const std::optional<Rect>& clip, float screenHeight) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    // Clip rectangles count from the top of the screen, glScissor from the bottom. On a screen 600
    // high, a clip from y = 10 to 30 gets its lower edge at 600 - 30 = 570.
    const glm::ivec2 low = glm::round(Vec2(clip->x, screenHeight - clip->high().y));
    // A negative size would be an OpenGL error and leave the previous clip in force, so it becomes
    // an empty one.
    const glm::ivec2 size = glm::max(glm::round(clip->size()), 0.0f);
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, size.x, size.y);
}

}  // namespace

Renderer::Renderer(Engine& engine, Graphics& graphics)
    : engine_(engine),
      graphics_(graphics),
      device_(engine.library().assets()),
      sprites_(graphics.fonts()),
      shadows_(device_),
      overlayLetters_(graphics.fonts(), 1),
      skyBox_(makeShape("cube")) {}

// The order matters: starts run before the stage is collected, so that what they change is in this
// frame, and the cameras must be listed before any view is drawn, since refreshTarget searches
// them. The sort is stable, so cameras of equal order keep the scene's order.
void Renderer::drawFrame() {
    Scene& scene = engine_.scene();
    scene.runStarts();
    scene.beginDrawing();
    device_.beginFrame(graphics_.quality());
    sprites_.beginFrame();
    refreshed_.clear();
    stage_.collect(scene);
    cameras_ = scene.all<Camera>();
    std::ranges::stable_sort(cameras_, {}, &Camera::order);

    prepareScreen();
    drawScreenCameras();
    drawOverlay();
}

void Renderer::drawView(Camera& camera, const Viewpoint& viewpoint) {
    if (camera.target)
        drawCamera(camera, viewpoint, device_.target(*camera.target, camera.targetSize).surface);
}

Bitmap Renderer::readFrame() const {
    const Surface::Format& format = screen_->format();
    const std::size_t rowSize = 4 * static_cast<std::size_t>(format.width);
    Bitmap bitmap{format.width, format.height, std::vector<std::uint8_t>(rowSize * format.height)};
    screen_->bind();
    glReadPixels(0, 0, format.width, format.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    const auto row = [&](int y) { return bitmap.pixels.data() + y * rowSize; };
    // OpenGL returns the bottom row first, so rows trade places around the middle. With a height
    // of 5, rows 0 and 4 and rows 1 and 3 are swapped and row 2 stays.
    for (int y = 0; y < format.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(format.height - 1 - y));
    // Blending leaves varying alpha in the frame; the bitmap is made opaque.
    for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4) bitmap.pixels[i] = 255;
    return bitmap;
}

void Renderer::prepareScreen() {
    Surface::Format format{graphics_.width(), graphics_.height(), 0, device_.abilities().unitDepth};
    keepFormat(screen_, format);
    // The wished number of samples is held to what the device can do. At 0 the cameras draw
    // straight into screen_, and the multisampled surface is freed.
    format.samples = std::min(device_.quality().samples, device_.abilities().samples);
    if (format.samples > 0) {
        keepFormat(multisampled_, format);
    } else {
        multisampled_.reset();
    }
}

void Renderer::drawScreenCameras() {
    std::vector<Camera*> shown;
    for (Camera* camera : cameras_) {
        if (camera->target) continue;
        // A camera that clears covers all that was drawn before it, so earlier ones are dropped.
        // If A clears, B does not, C clears and D does not, only C and D are drawn.
        if (camera->clear != Clear::Nothing) shown.clear();
        shown.push_back(camera);
    }
    const Surface& surface = multisampled_ ? *multisampled_ : *screen_;
    // If no camera clears the colours, the last frame's picture would show through, so the surface
    // is made black first.
    if (shown.empty() || shown.front()->clear == Clear::Nothing) {
        surface.bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (Camera* camera : shown) drawCamera(*camera, ownViewpoint(*camera), surface);
    // The samples are resolved into screen_, because the overlay, readFrame and copyToWindow all
    // work on that surface.
    if (multisampled_) multisampled_->copyTo(screen_->framebuffer());
}

void Renderer::drawCamera(Camera& camera, const Viewpoint& viewpoint, const Surface& surface) {
    const View view(camera, viewpoint, surface.size(), screen_->size().y, device_.quality().detail);
    const Daylight daylight(graphics_, stage_, view, camera.clear);
    const DrawQueue queue = buildQueue(camera, view, daylight);
    // Must come before the shadows and before surface.bind(): it may draw whole other views, which
    // bind their own framebuffers and upload to the same loose_ geometry.
    refreshTargetsOf(queue);

    // There is one shadow map, fitted to one view at a time. Views into textures go without
    // shadows.
    const bool shadowed = !camera.target && stage_.sun && device_.quality().shadowSide > 0;
    if (shadowed)
        shadows_.draw(stage_, view, daylight.toSun,
                      std::min(graphics_.shadowDistance, device_.quality().shadowReach));

    surface.bind();
    const auto time = static_cast<float>(std::fmod(engine_.clock().sinceSceneLoad(), kTimePeriod));
    const ViewPainter::Tools tools{device_, graphics_, stage_,  sprites_.atlas(),
                                   loose_,  *skyBox_,  passes_, time};
    ViewPainter(tools, view, daylight, shadowed ? &shadows_ : nullptr, camera.target != nullptr)
        .paint(queue, camera.clear, camera.background);
    ++device_.stats.views;
}

DrawQueue Renderer::buildQueue(Camera& camera, const View& view, const Daylight& daylight) {
    const std::vector<const Stage::MeshEntry*> meshes = visibleMeshes(stage_, view);
    // Hooks run in a loop of their own, so that whatever a beforeDraw handler changes or draws is
    // done before the first mesh is queued.
    for (const auto* entry : meshes) runHooks(entry->component->object(), *entry->component, camera);

    DrawQueue queue;
    for (const auto* entry : meshes) queue.addMesh(*entry, view, plain_);
    for (const auto& entry : stage_.particles) {
        if (stage_.shows(entry, view)) sprites_.addParticles(entry, view, daylight, queue);
    }
    for (const auto& entry : stage_.texts) {
        if (stage_.shows(entry, view)) sprites_.addText(entry, view, queue);
    }
    queue.sort();
    return queue;
}

void Renderer::refreshTargetsOf(const DrawQueue& queue) {
    for (const std::vector<Draw>* draws : {&queue.opaque, &queue.blended}) {
        for (const Draw& draw : *draws) {
            refreshTarget(draw.material->texture.get());
            refreshTarget(draw.material->emissiveTexture.get());
            for (const auto& [name, texture] : draw.material->textures) refreshTarget(texture.get());
        }
    }
}

void Renderer::refreshTarget(const Texture* texture) {
    // The name goes into refreshed_ before anything is drawn. Two screens that show each other
    // therefore stop here on the second visit, and the inner one shows the picture it already had.
    if (!texture || !texture->isRenderTarget() || !refreshed_.insert(texture->name).second) return;
    const std::uint64_t frame = engine_.clock().frameCount();
    for (Camera* camera : cameras_) {
        if (!camera->target || camera->target->name != texture->name) continue;
        Device::Target& target = device_.target(*camera->target, camera->targetSize);
        // A target that was never drawn gets age 0 and is drawn at once, as is one that another
        // camera has just drawn into this frame. With a refreshInterval of 3, a target drawn in
        // frame 10 is skipped in frames 11 and 12 and drawn again in 13.
        const std::uint64_t age = frame - target.drawnIn.value_or(frame);
        if (age > 0 && age < static_cast<std::uint64_t>(camera->refreshInterval)) continue;
        target.drawnIn = frame;
        drawCamera(*camera, ownViewpoint(*camera), target.surface);
    }
}

void Renderer::drawOverlay() {
    if (!graphics_.overlay) return;
    overlayLetters_.beginFrame();
    DrawList list(graphics_.fonts(), overlayLetters_);
    graphics_.overlay(list);
    // Done before screen_ is bound, since refreshing a target binds another framebuffer.
    for (const DrawList::Batch& batch : list.batches()) refreshTarget(batch.texture.get());

    screen_->bind();
    for (GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL}) glDisable(feature);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    loose_.upload(list.vertices(), list.indices(), GL_STREAM_DRAW);
    for (std::size_t i = 0; i < list.batches().size(); ++i) {
        const DrawList::Batch& batch = list.batches()[i];
        // A batch ends where the next begins, and the last one at the end of the indices: firsts
        // of 0 and 6 with 18 indices give counts of 6 and 12.
        const std::size_t end =
            i + 1 < list.batches().size() ? list.batches()[i + 1].first : list.indices().size();
        const Program& program = device_.program("shaders/overlay.glsl",
                                                 batch.texture || batch.letters ? "#define TEXTURE\n" : "");
        program.use();
        program.set("uScreen", Vec3(screen_->size(), 0));
        if (batch.letters) device_.bind(0, overlayLetters_, false);
        if (batch.texture) device_.bind(0, batch.texture.get(), true);
        clipTo(batch.clip, screen_->size().y);
        device_.draw(loose_, Mesh::Primitive::Triangles, batch.first,
                     static_cast<std::uint32_t>(end) - batch.first);
    }
    // The scissor also limits glClear and framebuffer copies, so a leftover clip would cut into
    // copyToWindow and the next frame.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
