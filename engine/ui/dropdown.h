#pragma once

#include <string>
#include <vector>

#include "engine/scene/bindings.h"
#include "engine/ui/text.h"

namespace engine {

/// A choice from a list that opens over everything else. The list scrolls by drag and wheel, and typing jumps
/// to the first option with a word that starts so.
class Dropdown final : public Control {
public:
    std::vector<std::string> options;
    /// Shows the chosen option, and gives the list its lettering.
    Ref<Text> label;
    Bindings changed;
    /// Of the open list, in canvas units.
    float rowHeight = 44;
    int visibleRows = 7;
    Color listColor = colors::kBlack;
    Color markColor = colors::kBlue;

    /// The index of the chosen option.
    int value() const { return value_; }
    /// Clamps, shows the option, and runs `changed` if it is another one.
    void setValue(int index);
    /// Shows the chosen option; call it after changing `options`.
    void refresh();

    bool open() const;
    /// Where an option's row lies; nothing while the list is closed or the row is not wholly in view.
    std::optional<Rect> rowRect(int index) const;
    /// Where the list lies while it is open.
    Rect listRect() const;
    void drawList(Painter& painter) const;

    void describe(Fields& fields) override;
    void created() override { refresh(); }
    void pointerDown(Vec2 pixel) override;
    void pointerDrag(Vec2 pixel) override;
    void pointerUp(Vec2 pixel) override;
    bool wheel(float notches) override;
    void typed(std::string_view text) override;
    void edit(Edit edit) override;

private:
    enum class Gesture { None, Picking, Dragging, DraggingBar };

    int rowsInView() const;
    float rowPixels() const;
    Rect uncutRowRect(int index) const;
    void scrollTo(float topRow);
    void choose(int index);
    /// The first option that matches what was typed.
    std::optional<int> searchResult() const;
    void drawRow(Painter& painter, int index) const;

    int value_ = 0;
    /// The row at the list's top edge.
    float topRow_ = 0;
    Gesture gesture_ = Gesture::None;
    float pressedY_ = 0;
    float pressedTopRow_ = 0;
    std::string search_;
};

}  // namespace engine
