#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a clip. Whether it plays and where it is in the clip follow from the engine's real time and the
/// pitch alone, so they are the same with and without a sound card. Distance does not make it quieter: the
/// game sets `volume`. It stops when it stops being live.
class SoundSource final : public Component {
public:
    /// Counts as 0 below 0 and as 1 above 1.
    float volume = 1;
    /// Multiplies the volume: the source's level in the mix.
    float gain = 1;
    /// Volume times gain counts as no more than this.
    float ceiling = 1;
    bool mute = false;
    /// Whether it is heard from the side on which it lies from the listener.
    bool panned = false;
    bool playOnStart = false;

    void describe(Fields& fields) override;
    void start() override;
    void deactivated() override { stop(); }

    const std::shared_ptr<SoundClip>& clip() const { return main_.clip; }
    /// Another clip than the present one ends the playing and rewinds.
    void setClip(std::shared_ptr<SoundClip> clip);
    /// Playing speed; a negative one plays backward.
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool loop);

    /// Plays the clip from its beginning, or from a position set since it last played.
    void play();
    /// Plays `clip` to its end beside whatever else is playing. None does nothing.
    void playOnce(std::shared_ptr<SoundClip> clip);
    /// Ends everything that is playing, and rewinds.
    void stop();
    /// Whether the clip, or one given to playOnce(), is playing.
    bool isPlaying() const;

    /// Seconds into the clip. A clip that has finished stays at its end.
    float playPosition() const;
    /// Clamps to the clip.
    void setPlayPosition(float seconds);

private:
    friend class Audio;

    /// One run through a clip.
    struct Playback {
        std::shared_ptr<SoundClip> clip;
        /// Seconds into the clip at the source's `settledAt_`.
        double position = 0;
        /// Changes with every start and jump, so that the sound card follows.
        std::uint32_t serial = 0;
        bool running = false;
    };

    /// `playback` as it stands now.
    Playback advanced(Playback playback, bool looping) const;
    /// Brings the playbacks up to the present, ahead of a change.
    void settle();
    float loudness() const;

    Playback main_;
    std::vector<Playback> oneShots_;
    /// Real time, in seconds, for which the playbacks' positions hold.
    double settledAt_ = 0;
    std::uint32_t lastSerial_ = 0;
    float pitch_ = 1;
    bool loop_ = false;
    /// Whether a position was set for the next play().
    bool cued_ = false;
};

/// The ears. Nothing is heard while no listener is live.
class SoundListener final : public Component {};

}  // namespace engine
