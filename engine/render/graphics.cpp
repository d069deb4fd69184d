/*
 * Owns the GL context and the renderer, and creates both only when drawing needs them. The drawing
 * calls go through renderer(), which makes a windowless context if none is attached, makes it
 * current and then builds the renderer on it. Attaching or detaching a window discards the old
 * renderer, so the next drawing call builds a new one.
 */
#include "engine/render/graphics.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/renderer.h"
#include "engine/render/quality.h"

namespace engine {
namespace {

constexpr int kFirstQuality = 1;
// Levels run from 0 to kHighestQuality inclusive, so a highest level of 5 needs 6 presets.
// setQuality() relies on this when it indexes the table.
static_assert(kQualityPresets.size() == Graphics::kHighestQuality + 1);

}  // namespace

Graphics::Graphics(Engine& engine)
    : engine_(engine),
      width_(engine.options().width),
      height_(engine.options().height),
      fonts_(engine.options().contentFolder + "/fonts") {
    setQuality(kFirstQuality);
}

Graphics::~Graphics() {
    detachWindow();
}

void Graphics::setQuality(int level) {
    quality_ = std::clamp(level, 0, kHighestQuality);
    pixelLightCount = kQualityPresets[quality_].pixelLights;
}

void Graphics::setScreenSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

void Graphics::prepareForWindow() {
    GlContext::requestFormat();
}

void Graphics::attachWindow(SDL_Window* window) {
    detachWindow();
    context_ = std::make_unique<GlContext>(window);
}

void Graphics::detachWindow() {
    // GL objects are freed in the current context, so the context is made current first and
    // outlives the renderer.
    if (context_) context_->makeCurrent();
    renderer_.reset();
    context_.reset();
}

void Graphics::drawFrame() {
    renderer().drawFrame();
    if (context_->hasWindow()) {
        renderer_->copyToWindow();
        context_->swap();
    } else {
        renderer_->finish();
    }
}

Bitmap Graphics::screenshot() {
    renderer().drawFrame();
    return renderer_->readFrame();
}

void Graphics::drawView(Camera& camera, const Viewpoint& viewpoint) {
    renderer().drawView(camera, viewpoint);
}

DrawStats Graphics::stats() const {
    // Asking for numbers must not create a context, so this does not go through renderer().
    return renderer_ ? renderer_->stats() : DrawStats();
}

Renderer& Graphics::renderer() {
    if (!context_) context_ = std::make_unique<GlContext>(nullptr);
    context_->makeCurrent();
    if (!renderer_) renderer_ = std::make_unique<Renderer>(engine_, *this);
    return *renderer_;
}

}  // namespace engine
