/*
 * Opens an SDL window and runs the engine in it. Each frame first turns the pending SDL events
 * into calls on Input and KeyFingers, then updates the key fingers, runs the engine's frame and
 * draws, so input takes part in the frame that follows it. Mouse, touches and keys all end up as
 * fingers in one Input, told apart by their ids. The order of State's members matters, because
 * video must start before the window opens and end after it closes.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "engine/window/key_fingers.h"

namespace engine {
namespace {

using WallClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Touches get ids from 0 up and key fingers count down from -100, so the mouse collides with
// neither.
constexpr int kMouseFinger = -1;
constexpr int kSmallestWidth = 480, kSmallestHeight = 270;
/// Objects with this tag tell of the keyboard, and are switched off once the screen is touched.
constexpr char kKeyHintTag[] = "KeyHint";

[[noreturn]] void fail(const std::string& what) {
    throw GraphicsError(what + ": " + SDL_GetError());
}

/// SDL's video, for as long as this lives.
struct Video {
    Video() {
        // SDL can report a touch as a mouse click too, and the reverse. One press would then
        // arrive as two fingers.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that brings the window to the front also counts as a press in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open the display");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    /// Without a display SDL falls back on drivers that show nothing, and the game would run unseen.
    static bool unseen() {
        // SDL gives a null name while video is not initialised, so this may be called only while a
        // Video lives.
        const std::string driver = SDL_GetCurrentVideoDriver();
        // Whoever names a driver in the environment gets it, even one that shows nothing.
        return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
    }
};

}  // namespace

class Window::State {
public:
    State(Engine& engine, const std::string& title) : engine_(engine), keys_(engine) {
        // video_ is a member, so SDL's video is already running when this body starts.
        if (Video::unseen()) throw GraphicsError("there is no display to open a window on");
        Graphics::prepareForWindow();
        window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       engine.options().width, engine.options().height,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
        if (!window_) fail("cannot open a window with OpenGL ES 3");
        SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
        engine.graphics().attachWindow(window_.get());
        takeSize();
    }
    // The body of a destructor runs before the members are destroyed, so the window still exists
    // while graphics lets go of it.
    ~State() { engine_.graphics().detachWindow(); }

    void run() {
        WallClock::time_point frameStart = WallClock::now();
        while (!engine_.quitRequested()) {
            // Measured from the start of the last frame, so its work counts: at 60 frames a second
            // the next begins 16.7 ms after that start. After a longer frame this returns at once,
            // and the lost time is not caught up.
            std::this_thread::sleep_until(frameStart + Seconds(1.0 / engine_.clock().targetFrameRate));
            const WallClock::time_point previous = std::exchange(frameStart, WallClock::now());
            runFrame(Seconds(frameStart - previous).count());
        }
    }

private:
    void runFrame(double seconds) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        keys_.update(static_cast<float>(seconds));
        engine_.runFrame(seconds);
        // After the engine's frame, in which the focus may have changed.
        followGame();
        // A minimised window goes on running the game and merely skips the drawing.
        if (!(SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED)) engine_.graphics().drawFrame();
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return engine_.quit();
            case SDL_WINDOWEVENT: return windowChanged(event.window);
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: return touched(event.tfinger);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: return clicked(event.button);
            case SDL_MOUSEMOTION: return mouseMoved(Vec2(event.motion.x, event.motion.y));
            case SDL_MOUSEWHEEL: return input_.wheel(input_.cursor().value_or(Vec2(0)), event.wheel.preciseY);
            case SDL_KEYDOWN: return keyWentDown(event.key);
            case SDL_KEYUP: return keyWentUp(event.key);
            case SDL_TEXTINPUT: return input_.type(event.text.text);
        }
    }

    void windowChanged(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) takeSize();
        if (event.event == SDL_WINDOWEVENT_LEAVE) input_.setCursor(std::nullopt);
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Releases may go unreported while another window has the focus, so everything held is
            // let go now. The two calls belong together: the first cancels the fingers in Input,
            // the second forgets the key fingers that would go on moving them.
            input_.releaseAll();
            keys_.reset();
            rightPressedAt_.reset();
        }
    }

    void takeSize() {
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window_.get(), &width, &height);
        // Graphics and Ui must get the same size, or the layout would not fit what is drawn.
        engine_.graphics().setScreenSize(width, height);
        engine_.ui().setScreenSize(Vec2(width, height));
    }

    void touched(const SDL_TouchFingerEvent& event) {
        // A laptop's touch pad reports fingers too, but they point at nothing on the screen.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // Cutting the id to 31 bits keeps it from being negative, and so clear of the mouse and
        // the key fingers.
        const int id = static_cast<int>(event.fingerId & 0x7fffffff);
        // SDL gives touch positions as fractions of the window: 0.5 across a width of 1280 is
        // pixel 640.
        const Vec2 pixel = Vec2(event.x, event.y) * engine_.ui().screenSize();
        if (event.type == SDL_FINGERMOTION) return input_.fingerMove(id, pixel);
        if (event.type == SDL_FINGERUP) return input_.fingerUp(id);
        input_.fingerDown(id, pixel);
        // Without a cursor no control counts as hovered, until the mouse moves again.
        input_.setCursor(std::nullopt);
        for (const Ref<Object>& hint : engine_.scene().findTagged(kKeyHintTag)) hint->setActive(false);
    }

    void clicked(const SDL_MouseButtonEvent& event) {
        const Vec2 pixel(event.x, event.y);
        const bool down = event.state == SDL_PRESSED;
        if (event.button == SDL_BUTTON_LEFT)
            down ? input_.fingerDown(kMouseFinger, pixel) : input_.fingerUp(kMouseFinger);
        if (event.button == SDL_BUTTON_RIGHT) {
            rightPressedAt_ = down ? std::optional(pixel) : std::nullopt;
            // A drag of zero is not the same as none: it already presses the sticks that follow
            // the right button.
            keys_.setRightDrag(down ? std::optional(Vec2(0)) : std::nullopt);
        }
    }

    void mouseMoved(Vec2 pixel) {
        input_.setCursor(pixel);
        input_.fingerMove(kMouseFinger, pixel);
        // The whole way since the press, not the step since the last event.
        if (rightPressedAt_) keys_.setRightDrag(pixel - *rightPressedAt_);
    }

    void keyWentDown(const SDL_KeyboardEvent& event) {
        // Scancodes name a key by its place, so bindings stay put on other keyboard layouts.
        keys_.keyDown(SDL_GetScancodeName(event.keysym.scancode), event.repeat != 0);
    }

    void keyWentUp(const SDL_KeyboardEvent& event) {
        keys_.keyUp(SDL_GetScancodeName(event.keysym.scancode));
    }

    /// Brings up the on-screen keyboard, and keeps the screen awake, when the game asks.
    void followGame() {
        const bool typing = engine_.ui().focus() != nullptr;
        // SDL is called only when the state has to change, not in every frame.
        if (typing != (SDL_IsTextInputActive() == SDL_TRUE))
            typing ? SDL_StartTextInput() : SDL_StopTextInput();
        engine_.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }

    Engine& engine_;
    // Initialised from engine_, which therefore has to be declared before it.
    Input& input_ = engine_.input();
    KeyFingers keys_;
    // Members are destroyed in reverse order, so the window closes before SDL's video shuts down.
    // Keep this one above window_.
    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::optional<Vec2> rightPressedAt_;
};

Window::Window(Engine& engine, const std::string& title) : state_(std::make_unique<State>(engine, title)) {}

// Defined here because State, which it destroys, is complete only in this file.
Window::~Window() = default;

void Window::run() {
    state_->run();
}

}  // namespace engine
