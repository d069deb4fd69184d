#pragma once

#include <string>
#include <string_view>

#include "bake/toolkit/basics.h"

namespace bake {

enum class Font { Sans, SansBold, Mono, MonoBold };

std::string fontFileName(Font font);
/// Where the system keeps the font.
std::string fontPath(Font font);

/// A line of text whose capitals are 1 high. It starts at x = 0 and stands on y = 0, with y running down.
struct Lettering {
    std::vector<Outline> outlines;
    float width = 0;
};

/// `text` is UTF-8.
Lettering letter(std::string_view text, Font font);

}  // namespace bake
