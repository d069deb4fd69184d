#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/assets.h"

namespace engine {

/// A sound from a WAV file with 16-bit samples, mono or stereo. Loading reads only its header; the samples
/// go to the sound card when it is first heard.
class SoundClip : public Asset {
public:
    static std::shared_ptr<SoundClip> load(Assets& assets, const std::string& path);
    /// Throws ContentError naming `path`.
    static std::shared_ptr<SoundClip> fromWav(std::string bytes, const std::string& path);

    /// Seconds at pitch 1.
    float length() const { return static_cast<float>(frameCount()) / static_cast<float>(sampleRate_); }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    /// Bytes of one sample for each channel.
    std::size_t frameSize() const { return 2 * static_cast<std::size_t>(channels_); }
    std::size_t frameCount() const { return size_ / frameSize(); }
    /// Little-endian, channels interleaved.
    std::string_view samples() const { return std::string_view(file_).substr(offset_, size_); }

private:
    std::string file_;
    std::size_t offset_ = 0;
    std::size_t size_ = 0;
    int sampleRate_ = 1;
    int channels_ = 1;
};

}  // namespace engine
