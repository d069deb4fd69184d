#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

constexpr std::size_t kMostSounds = 32;
/// A sound that is at most this many seconds old when first seen is played whole: its attack would be lost
/// in the frame it began in.
constexpr float kFreshSound = 0.1f;
/// A voice that has strayed this many seconds from the engine's clock, as after a stall, is put back.
constexpr float kLargestDrift = 0.75f;
/// Most sources play far below full volume; the limiter takes care of those that do not.
constexpr float kMasterGain = 2.2f;

std::string reversed(const SoundClip& clip) {
    const std::string_view samples = clip.samples();
    std::string result;
    result.reserve(samples.size());
    for (std::size_t frame = clip.frameCount(); frame-- > 0;)
        result.append(samples.substr(frame * clip.frameSize(), clip.frameSize()));
    return result;
}

/// Seconds into the buffer that plays `sound`.
float bufferOffset(const Mixer::Sound& sound) {
    return sound.key.backward ? sound.clip->length() - sound.position : sound.position;
}

void adjust(ALuint source, const Mixer::Sound& sound) {
    alSourcef(source, AL_GAIN, sound.loudness);
    alSourcef(source, AL_PITCH, sound.speed);
    alSourcei(source, AL_LOOPING, sound.loop);
    alSource3f(source, AL_POSITION, sound.pan, 0, -std::sqrt(1 - sound.pan * sound.pan));
}

void correctDrift(ALuint source, const Mixer::Sound& sound) {
    ALint state = 0;
    ALfloat offset = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    alGetSourcef(source, AL_SEC_OFFSET, &offset);
    if (!sound.loop && state == AL_PLAYING && std::abs(offset - bufferOffset(sound)) > kLargestDrift)
        alSourcef(source, AL_SEC_OFFSET, bufferOffset(sound));
}

}  // namespace

struct Mixer::Output {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    /// Takes over `device`, which may be nullptr. Gives nullptr on failure.
    static std::unique_ptr<Output> open(ALCdevice* device, std::vector<ALCint> attributes) {
        if (!device) return nullptr;
        auto output = std::make_unique<Output>();
        output->device = device;
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
        output->context = alcCreateContext(device, attributes.data());
        return output->context ? std::move(output) : nullptr;
    }

    ~Output() {
        alcSetThreadContext(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }

    /// Several engines may share the thread, each with its own context.
    void use() const { alcSetThreadContext(context); }
};

std::unique_ptr<Mixer> Mixer::onSoundCard() {
    auto output = Output::open(alcOpenDevice(nullptr), {});
    return std::unique_ptr<Mixer>(output ? new Mixer(std::move(output)) : nullptr);
}

std::unique_ptr<Mixer> Mixer::intoMemory(int sampleRate) {
    auto output = Output::open(alcLoopbackOpenDeviceSOFT(nullptr),
                               {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate});
    return std::unique_ptr<Mixer>(output ? new Mixer(std::move(output)) : nullptr);
}

// Twice the voices, since every sound may be replaced while its predecessor fades.
Mixer::Mixer(std::unique_ptr<Output> output) : output_(std::move(output)), voices_(2 * kMostSounds) {
    output_->use();
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, kMasterGain);
    for (Voice& voice : voices_) alGenSources(1, &voice.source);
}

Mixer::~Mixer() {
    output_->use();
    for (const Voice& voice : voices_) alDeleteSources(1, &voice.source);
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

void Mixer::play(std::vector<Sound> sounds) {
    output_->use();
    if (sounds.size() > kMostSounds) {
        std::ranges::stable_sort(sounds, std::greater{}, &Sound::loudness);
        sounds.resize(kMostSounds);
    }
    retire(sounds);
    for (const Sound& sound : sounds) {
        const auto voice = std::ranges::find_if(voices_, [&](const Voice& each) {
            return each.state == Voice::State::Playing && each.key == sound.key;
        });
        if (voice == voices_.end()) {
            begin(*std::ranges::find(voices_, Voice::State::Free, &Voice::state), sound);
        } else {
            adjust(voice->source, sound);
            correctDrift(voice->source, sound);
        }
    }
}

std::vector<float> Mixer::render(int frames) {
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(output_->device, samples.data(), frames);
    return samples;
}

/// A voice is turned down for one frame before it is stopped: OpenAL smooths a change of gain, while a stop
/// would click.
void Mixer::retire(const std::vector<Sound>& sounds) {
    for (Voice& voice : voices_) {
        if (voice.state == Voice::State::Fading) {
            alSourceStop(voice.source);
            voice.state = Voice::State::Free;
        } else if (voice.state == Voice::State::Playing &&
                   std::ranges::find(sounds, voice.key, &Sound::key) == sounds.end()) {
            alSourcef(voice.source, AL_GAIN, 0);
            voice.state = Voice::State::Fading;
        }
    }
}

void Mixer::begin(Voice& voice, const Sound& sound) {
    voice.state = Voice::State::Playing;
    voice.key = sound.key;
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(bufferFor(sound)));
    adjust(voice.source, sound);
    if (bufferOffset(sound) > kFreshSound) alSourcef(voice.source, AL_SEC_OFFSET, bufferOffset(sound));
    alSourcePlay(voice.source);
}

unsigned Mixer::bufferFor(const Sound& sound) {
    unsigned& buffer = buffers_[{sound.clip, sound.key.backward}];
    if (buffer == 0) {
        const SoundClip& clip = *sound.clip;
        const std::string backward = sound.key.backward ? reversed(clip) : std::string();
        const std::string_view samples = sound.key.backward ? backward : clip.samples();
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size()), clip.sampleRate());
    }
    return buffer;
}

}  // namespace engine
