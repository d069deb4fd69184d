#pragma once

struct SDL_Window;

namespace engine {

/// An OpenGL ES 3 context. Making one throws GraphicsError if there is none to be had.
class GlContext {
public:
    /// For `window`, or with nullptr for drawing off screen, which needs no display.
    explicit GlContext(SDL_Window* window);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    /// Sets what SDL must know before it makes a window.
    static void requestFormat();

    void makeCurrent() const;
    bool hasWindow() const { return !hidden_; }
    void swap() const;

private:
    void openHiddenWindow();
    void closeHiddenWindow();

    SDL_Window* window_;
    bool hidden_;
    void* context_ = nullptr;
};

/// What the current context offers beyond the baseline.
struct GlAbilities {
    /// Also switches to the depth range from 0 to 1, if it can.
    static GlAbilities probe();

    /// Whether clip-space depth runs from 0 to 1. Only then does reversed floating-point depth hold both a
    /// needle and the horizon.
    bool unitDepth = false;
    float anisotropy = 1;
    int samples = 0;
};

}  // namespace engine
