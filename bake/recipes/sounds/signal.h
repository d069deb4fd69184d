#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// A small synthesiser. Times are seconds, frequencies hertz, and full scale is 1.
namespace bake {

inline constexpr int kSampleRate = 32000;

/// A frequency or a level: a constant, or a function of the time.
class Control {
public:
    Control(double constant) : at_([constant](double) { return constant; }) {}
    template <std::invocable<double> Function>
    Control(Function function) : at_(std::move(function)) {}

    double operator()(double time) const { return at_(time); }

private:
    std::function<double(double)> at_;
};

Control operator*(const Control& a, const Control& b);
Control operator+(const Control& a, const Control& b);
Control raised(const Control& base, double exponent);
/// Runs through points of (time, value), straight between them and level beyond the ends.
Control through(std::initializer_list<std::pair<double, double>> points);
/// Rises to 1 within `attack`, then falls to 1/e in every `decay`.
Control struck(double attack, double decay);
/// From `from` toward `to`, covering all but 1/e of the way in every `time`.
Control glide(double from, double to, double time);
/// Swings around 1 by `depth`.
Control wobble(double hertz, double depth);

/// Mono sound. The operations change it in place and can be chained.
class Signal {
public:
    /// Silence.
    explicit Signal(double seconds);
    /// From samples taken at any rate.
    Signal(const std::vector<float>& samples, int sampleRate);

    /// White noise with a mean square of 1.
    static Signal noise(double seconds, std::uint64_t seed);
    /// Sines at `hertz` and its multiples, with the given levels.
    static Signal tone(double seconds, const Control& hertz, const std::vector<double>& harmonics = {1});
    /// Pulses that jump to 1, `hertz` times a second, and fall by 1/e `sharpness` times before the next.
    static Signal pulses(double seconds, const Control& hertz, double sharpness);
    /// Clicks of random size at random moments, `rate` a second on average.
    static Signal crackle(double seconds, const Control& rate, std::uint64_t seed);

    double seconds() const { return static_cast<double>(samples_.size()) / kSampleRate; }

    Signal& lowPass(const Control& hertz, double resonance = 0.7);
    Signal& highPass(const Control& hertz, double resonance = 0.7);
    /// `sharpness` is the centre frequency over the width of the band.
    Signal& bandPass(const Control& hertz, double sharpness);
    Signal& times(const Control& level);
    Signal& times(const Signal& other);
    /// Mixes in `other` from `start` on; what does not fit is dropped.
    Signal& add(const Signal& other, const Control& level = 1, double start = 0);
    /// Rounds off the peaks, the more the higher `drive` is. It makes a sound denser and rougher.
    Signal& saturate(double drive);
    /// Adds diffuse echoes that die away by 60 dB in `decay` seconds.
    Signal& reverberate(double decay, double level);
    Signal& fade(double in, double out);
    Signal& scalePeakTo(double peak);
    /// Scales the whole so that the mean square between two times is `level` squared.
    Signal& scaleLevelTo(double level, double from, double to);
    /// Repeats it until it is that long.
    Signal& repeatTo(double seconds);
    Signal& keepLast(double seconds);

    /// As a 16-bit WAV file. Throws std::range_error if a sample lies beyond full scale.
    std::string wav() const;

private:
    enum class Band { Low, Middle, High };
    Signal& filter(Band band, const Control& hertz, double resonance);

    std::vector<float> samples_;
};

}  // namespace bake
