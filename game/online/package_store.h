#pragma once

#include <memory>
#include <string>

#include "engine/store/package.h"
#include "game/shared/basics.h"

namespace game {

/// Holds the three aircraft packages, from the loader scene on, for the aircraft assembler.
class Bundleformdisk final : public Component {
public:
    /// Each is empty until it is loaded, and after a load that failed.
    std::shared_ptr<Package> myobjf16, myobjsu27, myobjah64d;

    void describe(Fields& fields) override;
    void start() override;

    /// Each loads its package from the file of that name in the data folder.
    void ah64dload(const std::string& filename) { load(myobjah64d, filename); }
    void Su27load(const std::string& filename) { load(myobjsu27, filename); }
    void f16load(const std::string& filename) { load(myobjf16, filename); }

private:
    void load(std::shared_ptr<Package>& package, const std::string& filename);
};

}  // namespace game
