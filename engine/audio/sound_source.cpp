/*
 * Works out from the clock alone what a source is playing. Each playback stores the position it
 * had at settledAt_, and advanced() carries a copy on to the present by elapsed time times pitch.
 * The main clip and the one-shots share that moment and the pitch, so setPitch(), setLoop(),
 * play(), playOnce() and setPlayPosition() call settle() before they change anything; otherwise
 * time already past would be counted by the new values.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene/fields.h"

namespace engine {

void SoundSource::describe(Fields& fields) {
    fields.add("clip", main_.clip);
    fields.add("volume", volume);
    fields.add("gain", gain);
    fields.add("ceiling", ceiling);
    fields.add("pitch", pitch_);
    fields.add("loop", loop_);
    fields.add("mute", mute);
    fields.add("panned", panned);
    fields.add("playOnStart", playOnStart);
}

void SoundSource::start() {
    if (playOnStart) play();
}

void SoundSource::setClip(std::shared_ptr<SoundClip> clip) {
    if (clip == main_.clip) return;
    // The new playback stands still at 0, so nothing needs settling, and the one-shots run on from
    // their old positions.
    main_ = {.clip = std::move(clip)};
    cued_ = false;
}

void SoundSource::setPitch(float pitch) {
    // An infinite pitch or one that is not a number would spoil every position computed from it.
    if (pitch == pitch_ || !std::isfinite(pitch)) return;
    settle();
    pitch_ = pitch;
}

void SoundSource::setLoop(bool loop) {
    settle();
    loop_ = loop;
}

void SoundSource::play() {
    if (!main_.clip || !live()) return;
    settle();
    // Without a cued position, this restarts a clip that is already playing.
    if (!cued_) main_.position = 0;
    cued_ = false;
    main_.running = true;
    main_.serial = ++lastSerial_;
}

void SoundSource::playOnce(std::shared_ptr<SoundClip> clip) {
    if (!clip || !live()) return;
    settle();
    // Position 0 must hold for the present, which settle() has just made settledAt_; otherwise the
    // shot would begin part of the way in.
    oneShots_.push_back({.clip = std::move(clip), .serial = ++lastSerial_, .running = true});
}

void SoundSource::stop() {
    main_.running = false;
    main_.position = 0;
    cued_ = false;
    oneShots_.clear();
}

// A finished one-shot stays in the list until the next settle(), so each is judged as it stands
// now.
bool SoundSource::isPlaying() const {
    return (main_.running && advanced(main_, loop_).running) ||
           std::ranges::any_of(oneShots_,
                               [&](const Playback& shot) { return advanced(shot, false).running; });
}

float SoundSource::playPosition() const {
    return static_cast<float>(advanced(main_, loop_).position);
}

void SoundSource::setPlayPosition(float seconds) {
    if (!main_.clip) return;
    settle();
    // A position that is not a number fails the comparison and becomes 0.
    main_.position = seconds > 0 ? std::min(seconds, main_.clip->length()) : 0;
    main_.serial = ++lastSerial_;
    cued_ = !main_.running;
}

SoundSource::Playback SoundSource::advanced(Playback playback, bool looping) const {
    if (!playback.running) return playback;
    const double elapsed = engine().clock().realTime() - settledAt_;
    if (elapsed <= 0) return playback;

    const double length = playback.clip->length();
    const double position = playback.position + elapsed * pitch_;
    if (looping) {
        // floor() wraps in both directions: in a clip of 2 seconds, 5 becomes 1 and -0.5 becomes
        // 1.5.
        playback.position = position - length * std::floor(position / length);
    } else {
        playback.position = std::clamp(position, 0.0, length);
        // Backward, the run ends at 0, so one that starts there is over as soon as time passes;
        // setPlayPosition() has to come first.
        playback.running = pitch_ < 0 ? position > 0 : position < length;
    }
    return playback;
}

void SoundSource::settle() {
    main_ = advanced(main_, loop_);
    for (Playback& shot : oneShots_) shot = advanced(shot, false);
    std::erase_if(oneShots_, [](const Playback& shot) { return !shot.running; });
    settledAt_ = engine().clock().realTime();
}

// The ceiling comes last: volume 2 counts as 1, gain 0.8 makes it 0.8, and a ceiling of 0.5 leaves
// 0.5.
float SoundSource::loudness() const {
    // Written so that a volume that is not a number is silent.
    return !mute && volume > 0 ? std::min(std::min(volume, 1.0f) * gain, ceiling) : 0;
}

}  // namespace engine
