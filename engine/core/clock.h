#pragma once

#include <cstdint>

namespace engine {

/// Length of a physics step in seconds.
inline constexpr float kStep = 0.02f;

/// The game's time. It only moves when the engine runs a frame, so a run can be repeated exactly.
class Clock {
public:
    /// Game seconds per real second; at 0 no physics step runs.
    float timeScale = 1;
    /// The window does not run frames faster than this.
    int targetFrameRate = 60;

    /// Game seconds since the scene was loaded; inside a physics step, the time of that step.
    double sinceSceneLoad() const { return (inStep_ ? time_ - owed_ : time_) - sceneLoadedAt_; }
    /// Game seconds that the current frame covers.
    float frameTime() const { return frameTime_; }
    /// Real seconds since the engine started, whatever the time scale; inside a physics step, at that step.
    double realTime() const { return inStep_ ? realTime_ - owed_ / frameScale_ : realTime_; }
    /// The second hand of the real time, 0 to 59.
    int wallSecond() const { return static_cast<int>(realTime()) % 60; }

    std::uint64_t frameCount() const { return frames_; }
    std::uint64_t stepCount() const { return steps_; }
    bool inStep() const { return inStep_; }
    /// How far the frame lies between the last step and the next, 0 to 1.
    float stepFraction() const;

    /// Starts a frame `realSeconds` after the last. Time beyond what can be caught up is dropped.
    void beginFrame(double realSeconds);
    /// Enters the next physics step if one is due; otherwise leaves the steps and returns false.
    bool nextStep();
    void restartSceneTime() { sceneLoadedAt_ = time_; }

private:
    double time_ = 0;
    double realTime_ = 0;
    double sceneLoadedAt_ = 0;
    /// Game seconds that no step has covered yet.
    double owed_ = 0;
    /// The time scale when the frame began; never 0, since it divides.
    double frameScale_ = 1;
    float frameTime_ = 0;
    std::uint64_t frames_ = 0;
    std::uint64_t steps_ = 0;
    bool inStep_ = false;
};

}  // namespace engine
