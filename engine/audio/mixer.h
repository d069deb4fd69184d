#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace engine {

/// The only user of OpenAL. It is told each frame what should be heard, and starts, adjusts and ends its
/// voices to match. A limiter keeps the sum below full scale.
class Mixer {
public:
    /// Tells one run through a clip from another.
    struct Key {
        std::uint64_t source;
        std::uint32_t serial;
        bool backward;
        bool operator==(const Key&) const = default;
    };

    struct Sound {
        Key key;
        std::shared_ptr<SoundClip> clip;
        /// Seconds from the clip's beginning, whichever way it plays.
        float position;
        float speed;
        float loudness;
        /// -1 left to 1 right.
        float pan;
        bool loop;
    };

    /// Both give nullptr if the output cannot be opened.
    static std::unique_ptr<Mixer> onSoundCard();
    static std::unique_ptr<Mixer> intoMemory(int sampleRate);
    ~Mixer();

    /// If there are more sounds than voices, the loudest are heard.
    void play(std::vector<Sound> sounds);
    /// The next stereo frames of a mixer made by intoMemory().
    std::vector<float> render(int frames);

private:
    struct Output;
    struct Voice {
        enum class State { Free, Playing, Fading };
        unsigned source = 0;
        State state = State::Free;
        Key key{};
    };

    explicit Mixer(std::unique_ptr<Output> output);

    void retire(const std::vector<Sound>& sounds);
    void begin(Voice& voice, const Sound& sound);
    unsigned bufferFor(const Sound& sound);

    std::unique_ptr<Output> output_;
    std::vector<Voice> voices_;
    /// By clip and direction: OpenAL cannot play backward, so it is given a reversed copy.
    std::map<std::pair<std::shared_ptr<SoundClip>, bool>, unsigned> buffers_;
};

}  // namespace engine
