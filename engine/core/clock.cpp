#include "engine/core/clock.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double kExactStep = 0.02;
/// A longer stall is not caught up, or the steps owed would cause the next one.
constexpr double kLongestFrame = 0.25;
/// Keeps sums such as 3 x 1/150 from falling just short of a step.
constexpr double kRoundingSlack = 1e-9;

}  // namespace

float Clock::stepFraction() const {
    return static_cast<float>(std::clamp(owed_ / kExactStep, 0.0, 1.0));
}

void Clock::beginFrame(double realSeconds) {
    const double real = std::clamp(realSeconds, 0.0, kLongestFrame);
    const double scaled = real * timeScale;
    frameScale_ = timeScale > 0 ? timeScale : 1;
    frameTime_ = static_cast<float>(scaled);
    realTime_ += real;
    time_ += scaled;
    owed_ += scaled;
    ++frames_;
}

bool Clock::nextStep() {
    inStep_ = owed_ + kRoundingSlack >= kExactStep;
    if (inStep_) {
        owed_ -= kExactStep;
        ++steps_;
    }
    return inStep_;
}

}  // namespace engine
