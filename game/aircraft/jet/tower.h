#pragma once

#include <optional>
#include <vector>

#include "game/shared/basics.h"

namespace game {

/// An airfield's table of who holds its stands, its take-off queue and its runway.
class Tower final : public Component {
public:
    static constexpr int kFirstStand = 1, kLastStand = 5;
    static constexpr int kQueueTail = 11, kQueueHead = 15;
    static constexpr int kRunway = 30;

    /// The jet that holds it. As this is a reference, a jet that is deleted gives up what it held.
    struct Slot : Ref<Object> {
        using Ref::Ref;
    };

    void describe(Fields& fields) override;

    /// Gives `jet` the first free slot on the way from `first` to `last`, if there is one.
    std::optional<int> claim(int first, int last, Object& jet);
    /// Frees those of the slots `first` to `last` that `jet` holds.
    void release(int first, int last, const Object& jet);
    bool runwayOccupied() const { return static_cast<bool>(a[kRunway]); }

    std::vector<Slot> a = std::vector<Slot>(kRunway + 1);
};

}  // namespace game
