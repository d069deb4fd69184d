/*
 * Turns the state of the scene's sound sources into a list of sounds and hands it to the mixer on
 * each update. The mixer is null until an output is opened; until then update() returns at once
 * and record() throws. Sources hold no voices: the mixer matches sounds to its voices by their
 * keys.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Quieter sounds (below -66 dB) get no voice.
constexpr float kAudible = 0.0005f;
/// Nothing is heard in one ear only.
constexpr float kWidestPan = 0.7f;
/// A source nearer than this, in world units, surrounds the listener more and more.
constexpr float kPanDistance = 12;

// The share of the offset that points to the listener's right. A source 24 units straight to the
// right gives 0.7, one at 6 units 0.7 * 6 / 12 = 0.35. The lower bound also prevents a division by
// zero when both are in one place.
float panOf(const Object& source, const Object& listener) {
    const Vec3 offset(source.pose().position - listener.pose().position);
    return kWidestPan * glm::dot(offset, listener.right()) / std::max(glm::length(offset), kPanDistance);
}

}  // namespace

Audio::Audio(Scene& scene) : scene_(scene) {}

// Defined here because unique_ptr needs the complete Mixer to delete it, and the header only
// declares that class.
Audio::~Audio() = default;

void Audio::setAllMuted(bool muted) {
    scene_.forEachObject([muted](Object& object) {
        for (const auto& component : object.components()) {
            if (auto* source = dynamic_cast<SoundSource*>(component.get())) source->mute = muted;
        }
    });
}

void Audio::openSoundCard() {
    mixer_ = Mixer::onSoundCard();
    if (!mixer_) log::warning("No sound card could be opened; playing silently.");
}

void Audio::openRecorder() {
    mixer_ = Mixer::intoMemory(kRecordingRate);
}

std::vector<float> Audio::record(int frames) {
    if (!mixer_) throw std::logic_error("no recorder is open");
    return mixer_->render(frames);
}

void Audio::update() {
    if (!mixer_) return;
    std::vector<Mixer::Sound> sounds;
    const auto listeners = scene_.all<SoundListener>();
    for (const SoundSource* source : scene_.all<SoundSource>()) {
        const float loudness = source->loudness();
        // Without a listener nothing is heard. At pitch 0 a clip does not move, so it gets no
        // voice.
        if (listeners.empty() || loudness < kAudible || source->pitch() == 0) continue;
        const auto add = [&](const SoundSource::Playback& playback, bool loop) {
            const auto now = source->advanced(playback, loop);
            if (!now.running) return;
            // The direction is part of the key, so a change of the pitch's sign starts another
            // voice, on the reversed buffer; the speed itself is never negative.
            sounds.push_back({.key = {source->id(), now.serial, source->pitch() < 0},
                              .clip = now.clip,
                              .position = static_cast<float>(now.position),
                              .speed = std::abs(source->pitch()),
                              .loudness = loudness,
                              .pan = source->panned ? panOf(source->object(), listeners[0]->object()) : 0,
                              .loop = loop});
        };
        add(source->main_, source->loop());
        for (const auto& shot : source->oneShots_) add(shot, false);
    }
    // Called even with an empty list, since that is how the mixer learns which voices to fade out.
    mixer_->play(std::move(sounds));
}

}  // namespace engine
