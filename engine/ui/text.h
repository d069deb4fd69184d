#pragma once

#include <array>
#include <string>

#include "engine/ui/widget.h"

namespace engine {

enum class Align { Start, Centre, End };
constexpr std::array<std::string_view, 3> enumNames(Align) {
    return {"start", "centre", "end"};
}

/// How a run of text looks. Lengths are canvas units.
struct Lettering {
    float size = 20;
    Color color;
    bool bold = false;
    /// Start is the left, or the top.
    Align align = Align::Centre;
    Align verticalAlign = Align::Centre;
    /// Whether long lines are broken between words.
    bool wrap = false;
    /// A rim around the letters, to keep them legible over the world.
    Color outline = colors::kClear;
};

/// UTF-8 text, made smaller where it would not fit its rectangle.
class Text final : public Visual, public Lettering {
public:
    std::string text;
    /// A plate behind the letters that is just as large as they are, and gone with them.
    Color plate = colors::kClear;

    void describe(Fields& fields) override;
    void draw(Painter& painter, const Placement& placement) const override;
};

}  // namespace engine
