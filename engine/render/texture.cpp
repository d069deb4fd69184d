/*
 * Makes textures from PNG files, finished bitmaps or the names of render targets. For a PNG, only
 * the size is taken at first and a function that supplies the bytes is stored; decode() calls it
 * when pixels are wanted. Without that function, decode() returns the stored bitmap.
 */
#include "engine/render/texture.h"

#include <png.h>

#include <algorithm>

#include "engine/core/value.h"

namespace engine {
namespace {

constexpr std::string_view kRenderTargetPrefix = "render:";
constexpr int kLargestSide = 4096;

}  // namespace

std::shared_ptr<Texture> Texture::load(Assets& assets, const std::string& path) {
    if (path.starts_with(kRenderTargetPrefix)) return renderTarget(path);
    std::shared_ptr<Texture> texture = fromPng(assets.read(path), path, assets);
    // The game's own files stay where they are, so they need not be kept in memory as well.
    if (assets.permanent()) texture->readPng_ = [&assets, path] { return assets.read(path); };
    return texture;
}

std::shared_ptr<Texture> Texture::fromPng(std::string bytes, std::string name, const Assets& origin) {
    png_image png{.version = PNG_IMAGE_VERSION};
    // This parses the header, enough for the size check. As no finishing read follows, the
    // reader's state has to be freed explicitly.
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        throw ContentError(name + ": not a PNG picture");
    png_image_free(&png);
    if (std::max(png.width, png.height) > kLargestSide)
        throw ContentError(name + ": larger than " + std::to_string(kLargestSide) + " pixels");

    auto texture = fromBitmap({static_cast<int>(png.width), static_cast<int>(png.height)});
    texture->name = std::move(name);
    texture->readPng_ = [bytes = std::move(bytes)] { return bytes; };
    // The pixels are dropped; the call is made for its exception, so a damaged picture fails on
    // loading instead of on drawing.
    if (!origin.permanent()) texture->decode();
    return texture;
}

std::shared_ptr<Texture> Texture::fromBitmap(Bitmap bitmap) {
    auto texture = std::make_shared<Texture>();
    texture->bitmap_ = std::move(bitmap);
    return texture;
}

std::shared_ptr<Texture> Texture::renderTarget(std::string name) {
    auto texture = std::make_shared<Texture>();
    texture->name = std::move(name);
    texture->renderTarget_ = true;
    return texture;
}

Bitmap Texture::decode() const {
    if (!readPng_) return bitmap_;
    // Nothing is kept here, so each call fetches and decodes the bytes again.
    auto bitmap = Bitmap::fromPng(readPng_(), kLargestSide);
    if (!bitmap) throw ContentError(name + ": damaged PNG picture");
    return std::move(*bitmap);
}

}  // namespace engine
