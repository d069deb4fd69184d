/*
 * Converts pictures between PNG bytes and rows of four-byte pixels through libpng's simplified
 * interface, and scales them by averaging.
 */
#include "engine/render/bitmap.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::size_t kChannels = 4;

/// The old pixels [first, last) that one new pixel covers along an axis; never none.
std::pair<int, int> covered(int index, int oldSize, int newSize) {
    // Shrinking 10 pixels to 4 gives [0, 2), [2, 5), [5, 7) and [7, 10), without gaps or overlaps.
    // Growing 2 to 4 would give empty ranges, so the maximum forces one pixel each: 0, 0, 1, 1.
    const int first = index * oldSize / newSize;
    return {first, std::max(first + 1, (index + 1) * oldSize / newSize)};
}

}  // namespace

std::optional<Bitmap> Bitmap::fromPng(std::string_view bytes, int largestSide) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    // Only the header has been read so far, so an oversized picture is turned down before memory
    // for its pixels is taken. Leaving early means freeing libpng's state here.
    if (std::max(png.width, png.height) > static_cast<png_uint_32>(largestSide)) {
        png_image_free(&png);
        return std::nullopt;
    }
    // Must be set before the size is computed, which depends on it.
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{static_cast<int>(png.width), static_cast<int>(png.height)};
    bitmap.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    return bitmap;
}

std::string Bitmap::toPng() const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA};
    // An upper bound; writing replaces it with the true length, to which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr))
        throw std::runtime_error(std::string("cannot encode a picture: ") + png.message);
    bytes.resize(size);
    return bytes;
}

Bitmap Bitmap::resized(int newWidth, int newHeight) const {
    Bitmap result{newWidth, newHeight};
    result.pixels.reserve(kChannels * newWidth * newHeight);
    for (int y = 0; y < newHeight; ++y) {
        const auto [top, bottom] = covered(y, height, newHeight);
        for (int x = 0; x < newWidth; ++x) {
            const auto [left, right] = covered(x, width, newWidth);
            std::array<std::size_t, kChannels> sums{};
            for (int row = top; row < bottom; ++row) {
                // i runs over single bytes, so i % 4 is the channel.
                for (std::size_t i = kChannels * left; i < kChannels * right; ++i)
                    sums[i % kChannels] += pixels[kChannels * row * width + i];
            }
            const std::size_t count = (bottom - top) * (right - left);
            // Adding half the count rounds to nearest: a sum of 7 over 4 pixels gives 9 / 4 = 2.
            for (std::size_t sum : sums) result.pixels.push_back((sum + count / 2) / count);
        }
    }
    return result;
}

}  // namespace engine
