/*
 * Fills, samples, resizes and tints pictures, and turns them into PNG bytes and back. Sampling,
 * resizing and tinting blend through one sum that weighs colours by opacity, so a clear pixel
 * lends no colour to the result. Resizing builds a new picture by sampling the old one, while
 * tinting works in place. The tests for opaque and clear pixels round as the encoder does, so they
 * agree with the bytes it writes.
 */
#include "bake/toolkit/image.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

/// A mean of colours in which each counts by its opacity.
class ColorSum {
public:
    void add(Color color, float weight = 1) {
        // The sum holds colour times opacity, with the opacity itself in the last channel. Opaque
        // red and a clear pixel of equal weight give (1, 0, 0, 1) and a weight of 2: red at
        // opacity 0.5.
        sum_ += engine::Vec4(color.r, color.g, color.b, 1) * color.a * weight;
        weight_ += weight;
    }
    Color mean() const {
        // Also catches a sum to which nothing was added, before the divisions.
        if (sum_.a <= 0) return colors::kClear;
        return {sum_.r / sum_.a, sum_.g / sum_.a, sum_.b / sum_.a, sum_.a / weight_};
    }

private:
    engine::Vec4 sum_{0};
    float weight_ = 0;
};

png_byte toByte(float channel) {
    // The cast cuts off, so adding 0.5 rounds to the nearest byte: 0.5 becomes 128.
    return static_cast<png_byte>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

bool isOpaque(const Image& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (toByte(image.at(x, y).a) != 255) return false;
        }
    }
    return true;
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Image Image::generate(int width, int height, const std::function<Color(Vec2)>& colorAt) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.at(x, y) = colorAt((Vec2(x, y) + 0.5f) / image.size());
    }
    return image;
}

Color Image::sample(Vec2 uv) const {
    // Pixel centres lie on whole numbers once 0.5 is taken off. In a picture 4 wide, u = 0.5 gives
    // 1.5, half each of pixels 1 and 2. The clamp rules out negative places, so the casts below
    // round down.
    const Vec2 place = glm::clamp(uv * size() - 0.5f, Vec2(0), size() - 1.0f);
    const int x = static_cast<int>(place.x);
    const int y = static_cast<int>(place.y);
    const Vec2 share = place - Vec2(x, y);
    const int right = std::min(x + 1, width_ - 1);
    const int below = std::min(y + 1, height_ - 1);
    ColorSum sum;
    sum.add(at(x, y), (1 - share.x) * (1 - share.y));
    sum.add(at(right, y), share.x * (1 - share.y));
    sum.add(at(x, below), (1 - share.x) * share.y);
    sum.add(at(right, below), share.x * share.y);
    return sum.mean();
}

Image Image::resized(int width, int height) const {
    const Vec2 newSize(width, height);
    // Keeps samples at most one old pixel apart: shrinking from 10 to 4 takes 3 per axis. Growing
    // takes a single one at the centre.
    const Vec2 samples = glm::ceil(size() / newSize);
    return generate(width, height, [&](Vec2 uv) {
        ColorSum sum;
        for (float y = 0.5f; y < samples.y; ++y) {
            for (float x = 0.5f; x < samples.x; ++x)
                sum.add(sample(uv + (Vec2(x, y) / samples - 0.5f) / newSize));
        }
        return sum.mean();
    });
}

Image& Image::tintClearPixels() {
    ColorSum sum;
    for (const Color pixel : pixels_) sum.add(pixel);
    const Color tint = withOpacity(sum.mean(), 0);
    std::ranges::replace_if(
        pixels_, [](Color pixel) { return toByte(pixel.a) == 0; }, tint);
    return *this;
}

std::string encodePng(const Image& image) {
    const bool opaque = isOpaque(image);
    std::vector<png_byte> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Color color = image.at(x, y);
            for (const float channel : {color.r, color.g, color.b}) pixels.push_back(toByte(channel));
            if (!opaque) pixels.push_back(toByte(color.a));
        }
    }

    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width();
    png.height = image.height();
    png.format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound at first; the write replaces it with the true length, to which the string is
    // then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("cannot encode a PNG: ") + png.message);
    }
    bytes.resize(size);
    return bytes;
}

Image decodePng(std::string_view bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const auto check = [&](int succeeded) {
        if (!succeeded) throw std::runtime_error(std::string("cannot decode a PNG: ") + png.message);
    };
    check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()));
    // Must be set after the header is read and before the buffer size is worked out from it.
    // Pictures without alpha come out with 255.
    png.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(png));
    check(png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr));

    Image image(png.width, png.height);
    const png_byte* pixel = pixels.data();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x, pixel += 4) {
            image.at(x, y) = Color::fromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
        }
    }
    return image;
}

}  // namespace bake
