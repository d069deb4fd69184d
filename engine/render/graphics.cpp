#include "engine/render/graphics.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

class GlContext {};
class Renderer {};

Graphics::Graphics(Engine& engine)
    : engine_(engine),
      width_(engine.options().width),
      height_(engine.options().height),
      fonts_(engine.options().contentFolder + "/fonts") {}

Graphics::~Graphics() = default;

void Graphics::setQuality(int level) {
    quality_ = std::clamp(level, 0, kHighestQuality);
}

void Graphics::setScreenSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

void Graphics::prepareForWindow() {}
void Graphics::attachWindow(SDL_Window*) {}
void Graphics::detachWindow() {}
void Graphics::drawFrame() {
    throw GraphicsError("nothing can be drawn yet");
}
Bitmap Graphics::screenshot() {
    throw GraphicsError("nothing can be drawn yet");
}

}  // namespace engine
