#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/scene/assets.h"

namespace engine {

/// A picture for materials and widgets; (0, 0) is its top left corner. In content it is the path of a PNG
/// file, or "render:Name" for what the camera with that target draws.
class Texture : public Asset, public std::enable_shared_from_this<Texture> {
public:
    static std::shared_ptr<Texture> load(Assets& assets, const std::string& path);
    /// Of the game's own pictures only the header is read until they are first drawn; those of a package are
    /// checked whole. Throws ContentError naming `name`.
    static std::shared_ptr<Texture> fromPng(std::string bytes, std::string name, const Assets& origin);
    static std::shared_ptr<Texture> fromBitmap(Bitmap bitmap);
    /// Something for a camera to draw into. Targets of one name show the same picture.
    static std::shared_ptr<Texture> renderTarget(std::string name);

    bool isRenderTarget() const { return renderTarget_; }
    /// In pixels; 0 for a render target, whose size is its camera's choice.
    int width() const { return bitmap_.width; }
    int height() const { return bitmap_.height; }
    /// Throws ContentError if the file turns out to be damaged.
    Bitmap decode() const;

private:
    /// Without pixels while `readPng_` has them.
    Bitmap bitmap_;
    std::function<std::string()> readPng_;
    bool renderTarget_ = false;
};

}  // namespace engine
