#pragma once

#include "engine/scene/fields.h"

namespace engine {

/// For reading fields from an asset's own file, which knows of no objects.
class AssetContext final : public LoadContext {
public:
    explicit AssetContext(Assets& assets) : assets_(assets) {}

    Assets& assets() const override { return assets_; }
    Object& resolve(const Value& reference) const override {
        reference.fail("an asset cannot refer to an object");
    }

private:
    Assets& assets_;
};

}  // namespace engine
