#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Clock;

enum class Key { Space, Backspace, Return, Tab };

struct InputEvent {
    enum class Kind { Down, Move, Up, Cancel, Wheel, Text, KeyPress };

    Kind kind;
    int finger = 0;
    Vec2 pixel{0};
    float notches = 0;
    Key key = Key::Space;
    std::string text;

    bool ofFinger() const { return kind <= Kind::Cancel; }
};

/// What the player does, from the window or from a driver. It waits here until the next frame hands it to the
/// widgets. Positions are pixels from the top left; a finger's id is any number that tells it from the
/// others.
class Input {
public:
    explicit Input(const Clock& clock) : clock_(clock) {}

    void fingerDown(int id, Vec2 pixel);
    /// Moving or lifting a finger that is not down does nothing.
    void fingerMove(int id, Vec2 pixel);
    void fingerUp(int id);
    /// Lifts every finger and key without clicking anything.
    void releaseAll();
    /// Notches away from the player.
    void wheel(Vec2 pixel, float notches);
    /// UTF-8 for the focused field.
    void type(std::string text);
    void keyDown(Key key);
    void keyUp(Key key);
    /// Where the mouse points; nothing on a touch screen.
    void setCursor(std::optional<Vec2> pixel) { cursor_ = pixel; }

    /// Whether the space bar is down. However short the tap, a physics step sees it.
    bool spaceHeld() const;
    std::optional<Vec2> cursor() const { return cursor_; }

private:
    friend class Ui;

    const Clock& clock_;
    std::vector<InputEvent> events_;
    std::vector<int> fingersDown_;
    std::optional<Vec2> cursor_;
    bool spaceDown_ = false;
    /// The first physics step after the space bar went down; 0 if it never did.
    std::uint64_t spaceStep_ = 0;
};

}  // namespace engine
