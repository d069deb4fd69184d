#pragma once

#include <string>

#include "engine/scene/bindings.h"
#include "engine/ui/text.h"

namespace engine {

/// One line of text that the player types while the field has the focus.
class InputField final : public Control {
public:
    /// UTF-8. Setting it from code runs no binding.
    std::string text;
    /// Shown faintly while there is no text.
    std::string placeholder;
    /// Whether each character shows as a dot.
    bool masked = false;
    /// The most characters that can be typed.
    int maxLength = 32;
    float textSize = 22;
    Color textColor;
    /// Of the caret, and of the outline that marks the focus.
    Color focusColor;
    /// After each change by the player, and on the return key.
    Bindings changed;
    Bindings submitted;

    void focus();
    bool focused() const;
    /// What the screen shows of `text`.
    std::string shownText() const;

    void describe(Fields& fields) override;
    void draw(Painter& painter, const Placement& placement) const override;
    void pointerDown(Vec2) override { focus(); }
    void typed(std::string_view characters) override;
    void edit(Edit edit) override;
};

}  // namespace engine
