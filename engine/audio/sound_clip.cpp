/*
 * Finds the format and the samples in a WAV file's bytes, which the clip keeps whole, noting only
 * where the samples lie. load() reads the bytes through the assets and hands them to fromWav(),
 * which checks the RIFF header, the "fmt " chunk and the "data" chunk in turn and throws at the
 * first that does not fit. The channel count must be set before the samples are measured, because
 * frameSize() depends on it.
 */
#include "engine/audio/sound_clip.h"

#include <cstdint>

#include "engine/core/value.h"

namespace engine {
namespace {

constexpr std::size_t kFileHeader = 12;
constexpr std::size_t kChunkHeader = 8;
constexpr std::uint32_t kPlainSamples = 1;
constexpr std::uint32_t kHighestRate = 192000;

// Goes from the last byte to the first, so the bytes 44 AC give 0xAC44, which is 44100. The caller
// makes sure that at + count lies within `bytes`.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t number = 0;
    while (count-- > 0) number = number << 8 | static_cast<unsigned char>(bytes[at + count]);
    return number;
}

/// The body of the chunk with that name; empty if there is none or the file ends inside it.
std::string_view chunk(std::string_view file, std::string_view name) {
    for (std::size_t at = kFileHeader; at + kChunkHeader <= file.size();) {
        const std::size_t size = littleEndian(file, at + 4, 4);
        // The loop condition keeps this subtraction from going below zero, whereas at + size could
        // overflow where std::size_t has 32 bits.
        if (size > file.size() - at - kChunkHeader) break;
        if (file.substr(at, 4) == name) return file.substr(at + kChunkHeader, size);
        // Chunks start at even offsets: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += kChunkHeader + size + size % 2;
    }
    return {};
}

}  // namespace

std::shared_ptr<SoundClip> SoundClip::load(Assets& assets, const std::string& path) {
    return fromWav(assets.read(path), path);
}

std::shared_ptr<SoundClip> SoundClip::fromWav(std::string bytes, const std::string& path) {
    auto clip = std::make_shared<SoundClip>();
    clip->name = path;
    clip->file_ = std::move(bytes);
    // Taken after the move, so that the offset below counts from the start of the string the clip
    // owns.
    const std::string_view file = clip->file_;
    if (file.size() < kFileHeader || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE")
        throw ContentError(path + ": not a WAV file");

    const std::string_view format = chunk(file, "fmt ");
    if (format.size() < 16) throw ContentError(path + ": the WAV file has no format");
    const std::uint32_t channels = littleEndian(format, 2, 2);
    const std::uint32_t rate = littleEndian(format, 4, 4);
    if (littleEndian(format, 0, 2) != kPlainSamples || littleEndian(format, 14, 2) != 16 || channels < 1 ||
        channels > 2 || rate < 1 || rate > kHighestRate)
        throw ContentError(path + ": a sound must be 16-bit PCM, mono or stereo, at up to 192 kHz");
    clip->channels_ = static_cast<int>(channels);
    clip->sampleRate_ = static_cast<int>(rate);

    const std::string_view samples = chunk(file, "data");
    // Also catches a file without the chunk, whose empty view has no address to subtract from
    // below.
    if (samples.size() < clip->frameSize())
        throw ContentError(path + ": the samples are missing or cut short");
    clip->offset_ = static_cast<std::size_t>(samples.data() - file.data());
    // Drops an unfinished last frame: 10 bytes of stereo, at 4 bytes a frame, count as 8.
    clip->size_ = samples.size() - samples.size() % clip->frameSize();
    return clip;
}

}  // namespace engine
