// The README's first flight, flown by a newcomer with the keyboard.

#include <gmock/gmock.h>

#include "game/missions/mission_controller.h"
#include "tests/player/newcomer.h"

namespace {

using testing::Each;
using testing::Le;
using testing::Pair;
using testing::SizeIs;

/// From the start of the blue runway along it, in world units.
constexpr float kRunwayLength = 1600;

class FirstFlight : public testing::TestWithParam<int> {};

TEST_P(FirstFlight, IsWonByKeysAsTheReadmeSays) {
    Player player({.fps = GetParam()});
    player.signUp("Ada").startLevel(1);
    Newcomer newcomer(player);
    newcomer.flyFirstFlight();

    EXPECT_GT(player.levelScore(1), 0);
    EXPECT_LT(newcomer.liftOff().value_or(kRunwayLength), 0.75f * kRunwayLength) << "with runway to spare";
    EXPECT_EQ(player.handlerErrors(), 0);
    EXPECT_THAT(newcomer.lookPresses(), SizeIs(2));
    EXPECT_THAT(newcomer.lookPresses(), Each(Pair(testing::_, Le(2)))) << "one or two presses to a switch";
}

INSTANTIATE_TEST_SUITE_P(AtFrameRates, FirstFlight, testing::Values(30, 60, 160),
                         testing::PrintToStringParamName());

}  // namespace
