/*
 * Plays the game with random input from a fixed seed and checks that the counts of objects and
 * bytes hold steady.
 */
#include "tests/player/random_play.h"

#include <gtest/gtest.h>

namespace {

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, BreaksNothingAndLeavesNothingBehind) {
    const RandomPlayReport report = playAtRandom({.fps = 30, .seed = GetParam()}, 12);
    // Guards against a run that stays steady only because he hardly flew.
    EXPECT_GT(report.secondsInAircraft, 60);
    EXPECT_TRUE(report.steady()) << report.objectsAtFirst << " to " << report.mostObjects << " objects, "
                                 << report.bytesAtFirst << " to " << report.mostBytes << " bytes";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Values(1, 2), testing::PrintToStringParamName());

}  // namespace
