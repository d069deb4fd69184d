#pragma once

#include <string>

#include "engine/render/font.h"
#include "engine/scene/component.h"

namespace engine {

/// Unlit text in its object's x-y plane, which reads correctly when looking along the object's +z.
class Text3D final : public Component {
public:
    /// UTF-8; may have several lines.
    std::string text;
    /// Height of the font's em square in the object's units. A capital is about 0.73 of it.
    float size = 1;
    Font font = Font::Regular;
    Color color;
    /// Which point of the text lies at the object's origin.
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1;
    /// Whether it turns to the camera, whatever the object's rotation.
    bool faceCamera = false;
    /// Whether it shows through whatever is in front of it.
    bool onTop = false;

    void describe(Fields& fields) override;
};

}  // namespace engine
