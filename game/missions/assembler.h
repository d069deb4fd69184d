#pragma once

#include <string>

#include "game/shared/basics.h"

namespace game {

/// Builds a flyable aircraft under the world root: the model from its asset package, plus the parts of the
/// game's own cockpit kit. It sits beside the package store.
class GOolustur final : public Component {
public:
    /// The aircraft of each kind that was built last.
    Ref<Object> F16pref, Su27pref, Ah64dpref;
    /// The kit templates.
    Ref<Object> F16montaj, Su27montaj, Ah64dmontaj;

    /// `assetname` is the template in the package, `goname` the name that the aircraft gets. Each throws
    /// MissingError if its package is not loaded or lacks something.
    void F16Olustur(const std::string& assetname, const std::string& goname);
    void Su27Olustur(const std::string& assetname, const std::string& goname);
    void Ah64dOlustur(const std::string& assetname, const std::string& goname);

    void describe(Fields& fields) override;
};

}  // namespace game
