#pragma once

#include <string>

#include "game/shared/basics.h"

namespace game {

/// Chaff and flares in one. It rides with its jet, first above and then below it, and draws the missiles that
/// home on that jet.
class Chafflarecs final : public Component {
public:
    Ref<Object> myUcak;

    void describe(Fields& fields) override;
    void start() override;
    void lateFrame() override;

private:
    /// Its age; a physics step is counted for each frame.
    float timerim = 0;
};

/// The name that the decoys of this jet have.
std::string decoyName(const Object& jet);

/// Puts a copy of the template into the world, behind the jet.
void releaseDecoy(Object& jet, const Object& decoyTemplate);

}  // namespace game
