/*
 * Owns an OpenGL ES 3 context, either for a window of the caller's or for a tiny hidden one it
 * opens itself, and finds out what the driver offers. Only the hidden window and its video
 * subsystem are closed again; the caller's window is left alone.
 */
#include "engine/render/gl/context.h"

#include <GLES3/gl3.h>
// The extensions need the types above.
#include <GLES2/gl2ext.h>
#include <SDL.h>

#include "engine/core/text.h"
#include "engine/render/graphics.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the GL driver loaded: what its globals hold would count as leaked once they are unmapped.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace engine {
namespace {

// SDL keeps just the latest message, so this must run before any clean-up calls.
GraphicsError lastError() {
    return GraphicsError(std::string("no usable OpenGL ES 3: ") + SDL_GetError());
}

}  // namespace

GlContext::GlContext(SDL_Window* window) : window_(window), hidden_(!window) {
    if (hidden_) openHiddenWindow();
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Also reached when the hidden window could not be made. The destructor does not run after a
    // throwing constructor, so the clean-up is done here.
    if (!context_) {
        const GraphicsError error = lastError();
        if (hidden_) closeHiddenWindow();
        throw error;
    }
}

GlContext::~GlContext() {
    SDL_GL_DeleteContext(context_);
    if (hidden_) closeHiddenWindow();
}

void GlContext::requestFormat() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The window only ever receives finished pictures.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

void GlContext::makeCurrent() const {
    if (SDL_GL_GetCurrentContext() != context_) SDL_GL_MakeCurrent(window_, context_);
}

void GlContext::swap() const {
    SDL_GL_SwapWindow(window_);
}

void GlContext::openHiddenWindow() {
    // The hint matters only while the subsystem starts, and is reset at once so that it does not
    // steer a later start.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) throw lastError();
    // SDL reads these attributes when the window is made, so they come first.
    requestFormat();
    window_ = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
}

void GlContext::closeHiddenWindow() {
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Needs a current context, for both the queries and the clip control.
GlAbilities GlAbilities::probe() {
    GlAbilities abilities;
    if (SDL_GL_ExtensionSupported("GL_EXT_clip_control")) {
        const auto clipControl =
            reinterpret_cast<PFNGLCLIPCONTROLEXTPROC>(SDL_GL_GetProcAddress("glClipControlEXT"));
        // This changes the state of the context, and `unitDepth` must agree with it: Device builds
        // its projections on that flag.
        if (clipControl) clipControl(GL_LOWER_LEFT_EXT, GL_ZERO_TO_ONE_EXT);
        abilities.unitDepth = clipControl != nullptr;
    }
    // Mesa's software renderer offers it, but then takes minutes for a frame.
    const bool software = contains(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe");
    if (!software && SDL_GL_ExtensionSupported("GL_EXT_texture_filter_anisotropic"))
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &abilities.anisotropy);
    glGetIntegerv(GL_MAX_SAMPLES, &abilities.samples);
    return abilities;
}

}  // namespace engine
