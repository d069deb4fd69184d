/*
 * Makes and shapes mono sound in memory, from raw noise, tones and pulses to the bytes of a WAV
 * file. A Control is a function of time in seconds that steers a pitch, a level or a filter;
 * follow() reads it along the samples. The static functions create a Signal, and the shaping
 * functions change it in place and return it, so calls chain and their order counts. Only
 * repeatTo() and keepLast() change the length; what add() or reverberate() would put past the end
 * is cut off. Levels may exceed 1 on the way, but wav() refuses them.
 */
#include "bake/recipes/sounds/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/core/random.h"

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
/// Partials and filters stay below this, clear of half the sample rate.
constexpr double kHighestHertz = 0.47 * kSampleRate;

std::size_t sampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double timeOf(std::size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

/// Calls `visit(sample, value)` for each sample. The control is read every half millisecond and joined by
/// straight lines, since reading it is far dearer than anything done with it.
template <class Visit>
void follow(const Control& control, std::size_t count, Visit visit) {
    constexpr std::size_t kStride = 16;
    double from = control(0);
    for (std::size_t first = 0; first < count; first += kStride) {
        // The end of one stride is the start of the next, so each point is read once and the
        // pieces join without a step. The last read can lie up to a stride past the end of the
        // sound, so a control must give a usable value there.
        const double to = control(timeOf(first + kStride));
        for (std::size_t i = first; i < std::min(first + kStride, count); ++i)
            visit(i, from + (to - from) * static_cast<double>(i - first) / kStride);
        from = to;
    }
}

void appendNumber(std::string& bytes, std::size_t number, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(number >> (8 * i)));
}

}  // namespace

Control operator*(const Control& a, const Control& b) {
    // The operands are captured by value, so the result may outlive them.
    return [a, b](double time) { return a(time) * b(time); };
}

Control operator+(const Control& a, const Control& b) {
    return [a, b](double time) { return a(time) + b(time); };
}

Control raised(const Control& base, double exponent) {
    // A negative base with a fractional exponent gives NaN, so `base` must stay at 0 or above.
    return [base, exponent](double time) { return std::pow(base(time), exponent); };
}

Control through(std::initializer_list<std::pair<double, double>> points) {
    // The points are copied because the list's own storage ends with the call. They must be in
    // order of time, and there must be at least one. Before the first and after the last, the
    // nearest value holds. With {3.3, 0} and {4, 1}, time 3.65 gives 0.5. Two points at the same
    // time make a step and no division by zero, since `next` is strictly later than `time`.
    return [points = std::vector(points)](double time) {
        const auto next = std::ranges::find_if(points, [&](const auto& point) { return point.first > time; });
        if (next == points.begin()) return next->second;
        const auto& [lastTime, lastValue] = next[-1];
        if (next == points.end()) return lastValue;
        return std::lerp(lastValue, next->second, (time - lastTime) / (next->first - lastTime));
    };
}

Control struck(double attack, double decay) {
    // Rises in a straight line to 1 at `attack`, then falls to 37% with each further `decay`. An
    // attack of 0 starts at 1 and never reaches the division.
    return [=](double time) { return time < attack ? time / attack : std::exp((attack - time) / decay); };
}

Control glide(double from, double to, double time) {
    // After `time` seconds 37% of the way is left: from 4200 to 900 in 0.09, the value at 0.09 s
    // is about 2114. It nears `to` without a corner.
    return [=](double now) { return to + (from - to) * std::exp(-now / time); };
}

Control wobble(double hertz, double depth) {
    return [=](double time) { return 1 + depth * std::sin(kTurn * hertz * time); };
}

Signal::Signal(double seconds) : samples_(sampleCount(seconds)) {}

Signal::Signal(const std::vector<float>& samples, int sampleRate)
    : Signal(static_cast<double>(samples.size()) / sampleRate) {
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const double place = timeOf(i) * sampleRate;
        const auto before = static_cast<std::size_t>(place);
        // Interpolation needs a sample on both sides, so whatever lies beyond the last pair stays
        // silent.
        if (before + 1 >= samples.size()) break;
        samples_[i] = std::lerp(samples[before], samples[before + 1], static_cast<float>(place - before));
    }
}

Signal Signal::noise(double seconds, std::uint64_t seed) {
    Signal result(seconds);
    engine::Random random(seed);
    // Uniform values between -w and w have a root mean square of w / sqrt(3), so this width gives
    // the noise a level of 1, with peaks of 1.73.
    const float widest = std::sqrt(3.0f);
    for (float& sample : result.samples_) sample = random.between(-widest, widest);
    return result;
}

Signal Signal::tone(double seconds, const Control& hertz, const std::vector<double>& harmonics) {
    Signal result(seconds);
    double phase = 0;
    follow(hertz, result.samples_.size(), [&](std::size_t i, double frequency) {
        double sum = 0;
        // A partial too high for the sample rate would fold back as a false lower tone, so it is
        // left out for as long as the pitch puts it there.
        for (std::size_t n = 1; n <= harmonics.size() && n * frequency < kHighestHertz; ++n)
            sum += harmonics[n - 1] * std::sin(kTurn * n * phase);
        result.samples_[i] = static_cast<float>(sum);
        // The phase is summed up in turns, so a moving pitch bends the wave without a jump.
        // Dropping whole turns changes no partial, as each is a whole multiple, and keeps the
        // number precise.
        phase = std::fmod(phase + frequency / kSampleRate, 1);
    });
    return result;
}

Signal Signal::pulses(double seconds, const Control& hertz, double sharpness) {
    constexpr double kRise = 0.02;  // of a period
    Signal result(seconds);
    double phase = 0;
    follow(hertz, result.samples_.size(), [&](std::size_t i, double frequency) {
        // The rise starts at the level to which the last pulse has decayed, so periods join
        // without a click. At sharpness 3 that is exp(-2.94), about 0.05.
        result.samples_[i] = static_cast<float>(
            phase < kRise ? std::lerp(std::exp(-sharpness * (1 - kRise)), 1.0, phase / kRise)
                          : std::exp(-sharpness * (phase - kRise)));
        phase = std::fmod(phase + frequency / kSampleRate, 1);
    });
    return result;
}

Signal Signal::crackle(double seconds, const Control& rate, std::uint64_t seed) {
    Signal result(seconds);
    engine::Random random(seed);
    follow(rate, result.samples_.size(), [&](std::size_t i, double perSecond) {
        // The chance for each sample is perSecond / kSampleRate, which averages `perSecond` clicks
        // a second.
        if (random.between(0, kSampleRate) < perSecond) result.samples_[i] = random.between(-1, 1);
    });
    return result;
}

Signal& Signal::lowPass(const Control& hertz, double resonance) {
    return filter(Band::Low, hertz, resonance);
}

Signal& Signal::highPass(const Control& hertz, double resonance) {
    return filter(Band::High, hertz, resonance);
}

Signal& Signal::bandPass(const Control& hertz, double sharpness) {
    return filter(Band::Middle, hertz, sharpness);
}

/// A two-pole state-variable filter, which stays stable while its frequency moves.
Signal& Signal::filter(Band band, const Control& hertz, double resonance) {
    const Control tuning = [&](double time) {
        // The tangent grows without bound toward half the sample rate, so the upper limit keeps it
        // finite. The lower one lets a control rest at 0, as an engine's speed does before it
        // starts.
        return std::tan(kTurn / 2 * std::clamp(hertz(time), 5.0, kHighestHertz) / kSampleRate);
    };
    const double damping = 1 / resonance;
    double middleState = 0, lowState = 0;
    follow(tuning, samples_.size(), [&](std::size_t i, double g) {
        const double high = (samples_[i] - (damping + g) * middleState - lowState) / (1 + g * (damping + g));
        const double middle = g * high + middleState;
        const double low = g * middle + lowState;
        middleState = g * high + middle;
        lowState = g * middle + low;
        // The middle band would peak at `resonance`; the damping brings it back to 1, so sharpness
        // narrows the band without making its centre louder.
        samples_[i] = static_cast<float>(band == Band::Low    ? low
                                         : band == Band::High ? high
                                                              : damping * middle);
    });
    return *this;
}

Signal& Signal::times(const Control& level) {
    follow(level, samples_.size(),
           [&](std::size_t i, double value) { samples_[i] *= static_cast<float>(value); });
    return *this;
}

Signal& Signal::times(const Signal& other) {
    // at() throws if `other` is shorter than this sound. A longer one is simply not read to its
    // end.
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] *= other.samples_.at(i);
    return *this;
}

Signal& Signal::add(const Signal& other, const Control& level, double start) {
    const std::size_t first = std::min(sampleCount(start), samples_.size());
    // `level` is read from the start of `other`, not of this sound, so an envelope moves along
    // with a delayed layer.
    follow(level, std::min(other.samples_.size(), samples_.size() - first), [&](std::size_t i, double value) {
        samples_[first + i] += static_cast<float>(value) * other.samples_[i];
    });
    return *this;
}

Signal& Signal::saturate(double drive) {
    // Quiet samples pass almost unchanged, while loud ones can never exceed 1 / drive: 0.4 for a
    // drive of 2.5.
    for (float& sample : samples_) sample = static_cast<float>(std::tanh(drive * sample) / drive);
    return *this;
}

/// Parallel feedback delays of unrelated lengths, each duller at every pass.
Signal& Signal::reverberate(double decay, double level) {
    constexpr double kDelays[] = {0.0297, 0.0371, 0.0437, 0.0533, 0.0677, 0.0839, 0.1013, 0.1319};
    constexpr float kBrightness = 0.35f;
    Signal echoes(seconds());
    for (double delay : kDelays) {
        std::vector<float> line(sampleCount(delay));
        // Sized so that an echo falls to a thousandth after `decay` seconds, before the dulling:
        // 0.1013 s in a decay of 2.2 s keeps 0.73 at each pass.
        const auto feedback = static_cast<float>(std::pow(0.001, delay / decay));
        float dulled = 0;
        for (std::size_t i = 0; i < samples_.size(); ++i) {
            // The line is a ring, and this slot still holds what was stored one delay ago. It must
            // be read before it is overwritten below.
            float& slot = line[i % line.size()];
            dulled += kBrightness * (slot - dulled);
            echoes.samples_[i] += dulled;
            slot = samples_[i] + feedback * dulled;
        }
    }
    // Echoes are gathered apart, so each delay hears only the dry sound. Dividing by the number of
    // delays keeps `level` independent of it.
    return add(echoes, level / std::size(kDelays));
}

Signal& Signal::fade(double in, double out) {
    // The points must stay in order, so `in` and `out` together must fit into the sound.
    return times(through({{0, 0}, {in, 1}, {seconds() - out, 1}, {seconds(), 0}}));
}

Signal& Signal::scalePeakTo(double peak) {
    const auto [lowest, highest] = std::ranges::minmax(samples_);
    return times(peak / std::max(-lowest, highest));
}

Signal& Signal::scaleLevelTo(double level, double from, double to) {
    double sum = 0;
    // Only this window is measured, but the gain applies to the whole sound. at() throws if the
    // window runs past the end.
    for (std::size_t i = sampleCount(from); i < sampleCount(to); ++i) sum += samples_.at(i) * samples_[i];
    return times(level / std::sqrt(sum / static_cast<double>(sampleCount(to - from))));
}

Signal& Signal::repeatTo(double seconds) {
    const std::size_t period = samples_.size();
    samples_.resize(sampleCount(seconds));
    // Copying forward from one period back also reads samples that were just filled in, so one
    // pass covers many repeats.
    for (std::size_t i = period; i < samples_.size(); ++i) samples_[i] = samples_[i - period];
    return *this;
}

Signal& Signal::keepLast(double seconds) {
    samples_.erase(samples_.begin(), samples_.end() - static_cast<std::ptrdiff_t>(sampleCount(seconds)));
    return *this;
}

std::string Signal::wav() const {
    constexpr std::size_t kSampleSize = 2;
    const std::size_t dataSize = kSampleSize * samples_.size();
    std::string bytes = "RIFF";
    // The size counts what follows these first 8 bytes: the other 36 of the 44-byte header and the
    // samples.
    appendNumber(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    appendNumber(bytes, 16, 4);  // size of the format
    appendNumber(bytes, 1, 2);   // plain samples
    appendNumber(bytes, 1, 2);   // channels
    appendNumber(bytes, kSampleRate, 4);
    appendNumber(bytes, kSampleRate * kSampleSize, 4);
    appendNumber(bytes, kSampleSize, 2);
    appendNumber(bytes, 8 * kSampleSize, 2);
    bytes += "data";
    appendNumber(bytes, dataSize, 4);
    for (float sample : samples_) {
        // Written as a negation so that NaN, for which each comparison is false, is refused too.
        if (!(std::abs(sample) <= 1)) throw std::range_error("the sound clips");
        // A negative value wraps around in the unsigned type, and its two lowest bytes are the
        // signed 16-bit sample: -2 is stored as fe ff.
        appendNumber(bytes, static_cast<std::size_t>(std::lround(sample * 32767)), kSampleSize);
    }
    return bytes;
}

}  // namespace bake
