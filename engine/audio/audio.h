#pragma once

#include <memory>
#include <vector>

namespace engine {

class Mixer;
class Scene;

/// Makes the scene's sound sources heard. Until an output is opened it does nothing and costs nothing.
class Audio {
public:
    /// Frames a second of the recorded mix.
    static constexpr int kRecordingRate = 44100;

    explicit Audio(Scene& scene);
    ~Audio();

    /// Mutes or unmutes every source now in the scene; those made later keep their own setting.
    void setAllMuted(bool muted);

    /// Plays through the sound card. Without one it says so in the log and stays silent.
    void openSoundCard();
    /// Mixes into memory in place of a sound card; see record().
    void openRecorder();
    /// The next `frames` of the mix, left and right interleaved, full scale at 1. Needs openRecorder().
    std::vector<float> record(int frames);

    /// Brings the output in line with the sources. Runs at the end of each frame.
    void update();

private:
    Scene& scene_;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace engine
