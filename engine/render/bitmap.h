#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture in memory.
struct Bitmap {
    int width = 0, height = 0;
    /// Red, green, blue and opacity of each pixel, row by row from the top left.
    std::vector<std::uint8_t> pixels;

    /// Nothing if the bytes are not a sound PNG, or if it is wider or higher than `largestSide`. Safe on
    /// untrusted bytes.
    static std::optional<Bitmap> fromPng(std::string_view bytes, int largestSide);
    std::string toPng() const;

    /// Each new pixel is the mean of the old ones that it covers.
    Bitmap resized(int newWidth, int newHeight) const;
};

}  // namespace engine
