#pragma once

#include <memory>
#include <string>

namespace engine {

class Engine;

/// The game's window on a desktop or a phone. It turns touches, the mouse and the keyboard into Input, and
/// runs and draws the frames.
class Window {
public:
    /// Opens at the size in the engine's options. Throws GraphicsError if there is no display or no usable
    /// GL.
    Window(Engine& engine, const std::string& title);
    ~Window();

    /// Returns when the game quits or the window is closed.
    void run();

private:
    class State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
