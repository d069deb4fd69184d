// The README's first flight, flown by a newcomer with the keyboard.

#include <gmock/gmock.h>

#include <sstream>

#include "tests/player/newcomer.h"

namespace {

using testing::Each;
using testing::Le;
using testing::Pair;
using testing::SizeIs;

/// From the start of the blue runway along it, in world units.
constexpr float kRunwayLength = 1600;

// The parameter is the frame rate, since holding a key for a while must fly the jet alike at 30,
// 60 and 160 frames a second.
class FirstFlight : public testing::TestWithParam<int> {};

TEST_P(FirstFlight, IsWonByKeysAsTheReadmeSays) {
    Player player({.fps = GetParam()});
    player.signUp("Ada").startLevel(1);
    Newcomer newcomer(player);
    newcomer.flyFirstFlight();

    EXPECT_GT(player.levelScore(1), 0);
    // If no lift-off was noted, the full 1600 units stand in for it and miss the limit of 1200, so
    // the check fails instead of reading an empty value.
    EXPECT_LT(newcomer.liftOff().value_or(kRunwayLength), 0.75f * kRunwayLength) << "with runway to spare";
    EXPECT_EQ(player.handlerErrors(), 0);
    EXPECT_THAT(newcomer.lookPresses(), SizeIs(2));
    // Looks at the second part of each pair, the number of presses, and accepts any first part.
    EXPECT_THAT(newcomer.lookPresses(), Each(Pair(testing::_, Le(2)))) << "one or two presses to a switch";
}

TEST(FirstFlightRecording, WinsAgainThroughTheDriversKeys) {
    Player player({.record = true});
    player.signUp("Ada").startLevel(1);
    Newcomer(player).flyFirstFlight();
    // Without key lines in the recording, the replay below would prove nothing about the keys.
    ASSERT_THAT(player.driver().recording(), testing::HasSubstr("key w down"));

    Player replay;
    std::istringstream lines(player.driver().recording());
    for (std::string line; std::getline(lines, line);)
        EXPECT_THAT(answer(replay.driver(), line), testing::Not(testing::StartsWith(R"({"error")"))) << line;
    // Equal score and equal world position together show that the replay flew the same path.
    EXPECT_EQ(replay.levelScore(1), player.levelScore(1));
    EXPECT_EQ(replay["WORLD_DUZELT"].position(), player["WORLD_DUZELT"].position());
}

INSTANTIATE_TEST_SUITE_P(AtFrameRates, FirstFlight, testing::Values(30, 60, 160),
                         testing::PrintToStringParamName());

}  // namespace
