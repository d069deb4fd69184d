/*
 * Makes alert tones, chimes and spoken warnings. Tones and chimes are summed from sine partials,
 * while speech comes from the espeak-ng program, which must be installed where the bake runs. Each
 * public function lays its parts out in time on a silent Signal and sets the peak last, so that
 * the result fits the range of a WAV file.
 */
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "bake/recipes/sounds/sounds.h"

namespace bake::sounds {
namespace {

Signal beep(double seconds, double hertz) {
    return Signal::tone(seconds, hertz, {1, 0, 0.2, 0, 0.06}).fade(0.005, 0.008);
}

Signal bell(double seconds, double hertz) {
    return Signal(seconds)
        .add(Signal::tone(seconds, hertz), struck(0.003, 0.2))
        .add(Signal::tone(seconds, hertz * 2), struck(0.002, 0.1) * 0.35)
        .add(Signal::tone(seconds, hertz * 4.1), struck(0.001, 0.04) * 0.15)
        .fade(0.001, 0.2);
}

/// `words` goes to the shell in single quotes, so it must hold none.
Signal spoken(const std::string& words) {
    constexpr int kVoiceRate = 22050;
    // A plain WAV header of 44 bytes is read as 22 samples of 16 bits and dropped below.
    constexpr std::size_t kHeaderSamples = 22;
    const std::string command = "espeak-ng -v en-us+f3 -s 155 -p 55 -z --stdout '" + words + "'";
    std::vector<float> samples;
    FILE* voice = popen(command.c_str(), "r");
    for (std::int16_t sample = 0; voice && std::fread(&sample, sizeof sample, 1, voice) == 1;)
        samples.push_back(sample / 32768.0f);
    // The order of the tests matters: pclose runs only on a pipe that opened, and its status
    // reveals a missing or failed program. Output with nothing after the header fails too.
    if (!voice || pclose(voice) != 0 || samples.size() <= kHeaderSamples)
        throw std::runtime_error("espeak-ng could not speak \"" + words + "\"");
    samples.erase(samples.begin(), samples.begin() + kHeaderSamples);
    return Signal(samples, kVoiceRate);
}

}  // namespace

Signal lockTone() {
    return Signal(0.6).add(beep(0.14, 880)).add(beep(0.14, 660), 1, 0.16).scalePeakTo(0.5);
}

Signal missileTone() {
    return Signal(0.2).add(beep(0.07, 1500)).add(beep(0.07, 1150), 1, 0.1).scalePeakTo(0.6);
}

Signal chime(std::initializer_list<int> notes) {
    constexpr double kApart = 0.09;
    constexpr double kRing = 0.8;
    Signal sound(kRing + kApart * static_cast<double>(notes.size()));
    double start = 0;
    for (int note : notes) {
        // Notes are semitones above 440 Hz: 10 gives 784 Hz and 15 gives 1047 Hz.
        sound.add(bell(kRing, 440 * std::exp2(note / 12.0)), 1, start);
        start += kApart;
    }
    return sound.reverberate(0.8, 0.5).fade(0.001, 0.2).scalePeakTo(0.7);
}

Signal warning(const std::string& words) {
    // A warning is played again as soon as it ends, so it brings its own pause.
    constexpr double kPause = 0.6;
    // Saturation depends on the input level, so the peak is set to 1 first and each phrase is
    // distorted alike.
    Signal voice = spoken(words).highPass(380).scalePeakTo(1).saturate(2.5).lowPass(3400, 1.1);
    voice.add(Signal::noise(voice.seconds(), 120).bandPass(1800, 0.7), 0.012).fade(0.005, 0.03);
    return Signal(voice.seconds() + kPause).add(voice).scalePeakTo(0.85);
}

}  // namespace bake::sounds
