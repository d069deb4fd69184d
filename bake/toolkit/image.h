#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "bake/toolkit/basics.h"

namespace bake {

/// A picture. Pixel (0, 0) is the top left one, and texture coordinate (0, 0) its top left corner.
class Image {
public:
    Image(int width, int height, Color fill = colors::kClear);
    /// Asks for the colour of each pixel by the texture coordinate of its centre.
    static Image generate(int width, int height, const std::function<Color(Vec2)>& colorAt);

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return Vec2(width_, height_); }
    Color& at(int x, int y) { return pixels_[y * width_ + x]; }
    const Color& at(int x, int y) const { return pixels_[y * width_ + x]; }

    /// Blends the four nearest pixels. Beyond the edges it gives the edges.
    Color sample(Vec2 uv) const;
    Image resized(int width, int height) const;

    /// Gives fully clear pixels the picture's mean colour, so that filtering draws no dark rim around shapes.
    Image& tintClearPixels();

private:
    int width_;
    int height_;
    std::vector<Color> pixels_;
};

/// Without an alpha channel if every pixel is opaque.
std::string encodePng(const Image& image);
/// Throws if the bytes are no PNG.
Image decodePng(std::string_view bytes);

}  // namespace bake
