/*
 * Builds gunfire, a missile launch, explosions and squealing tyres from layers of filtered noise
 * and falling tones, each layer shaped by its own envelope. The guns, the launch and the blasts
 * contain at least one report() and end in finished(), which gives them a common peak; the tyres
 * set their own, lower one. Order matters: saturation squeezes only the layers added before it,
 * and the peak is set last because the earlier steps change it. The seeds are fixed, so a bake
 * repeats exactly.
 */
#include "bake/recipes/sounds/sounds.h"

namespace bake::sounds {
namespace {

constexpr double kPeak = 0.9;

/// One discharge: the crack, the body of the report and the thump in the chest. `hertz` is the thump's pitch.
Signal report(double seconds, double hertz, double decay, std::uint64_t seed) {
    // It uses `seed` and `seed + 1`, so callers must leave a gap of two between reports that
    // should differ. At 62 Hz the body's filter falls from 2790 toward 310 Hz and the thump from
    // 161 toward 62 Hz.
    return Signal(seconds)
        .add(Signal::noise(seconds, seed).highPass(1800), struck(0.0005, decay / 6) * 0.7)
        .add(Signal::noise(seconds, seed + 1).lowPass(glide(hertz * 45, hertz * 5, decay)),
             struck(0.001, decay) * 2)
        .add(Signal::tone(seconds, glide(hertz * 2.6, hertz, decay / 2)), struck(0.002, decay * 1.3) * 1.1);
}

Signal finished(Signal sound, double fadeOut) {
    return sound.highPass(25).fade(0.0005, fadeOut).scalePeakTo(kPeak);
}

}  // namespace

/// A burst as long as the pause between two shots, so that a held trigger is one unbroken roar.
Signal cannon() {
    // The last round starts at 0.09 s and ends at 0.29 s. The remaining 0.16 s holds the echoes,
    // since reverberation does not lengthen a sound.
    constexpr int kRounds = 4;
    constexpr double kApart = 0.03;
    Signal burst(0.45);
    burst.add(report(0.3, 62, 0.045, 50));
    for (int round = 1; round < kRounds; ++round)
        burst.add(report(0.2, 85, 0.016, 50 + 2 * round), 0.6, round * kApart);
    return finished(burst.saturate(0.9).reverberate(0.5, 0.6), 0.2);
}

Signal rifle() {
    // The shot is saturated and given its echoes first, so the bolt added afterwards stays dry and
    // distinct.
    Signal shot = report(0.45, 130, 0.022, 60).saturate(0.8).reverberate(0.7, 0.9);
    // The bolt closing.
    shot.add(Signal::noise(0.05, 62).bandPass(3100, 6), struck(0.001, 0.008) * 0.5, 0.06);
    return finished(shot, 0.25);
}

/// A round snaps and whistles past; the gun's own thud comes after it.
Signal incomingFire() {
    constexpr double kSeconds = 0.6;
    return finished(
        Signal(kSeconds)
            .add(Signal::noise(kSeconds, 70).highPass(2500), struck(0.0005, 0.004) * 0.6)
            .add(Signal::noise(kSeconds, 71).bandPass(glide(4200, 900, 0.09), 9), struck(0.02, 0.07) * 2.5)
            .add(report(0.5, 70, 0.05, 72).lowPass(900), 0.6, 0.07)
            .reverberate(0.7, 0.7),
        0.25);
}

Signal missileLaunch() {
    constexpr double kSeconds = 3.5;
    const Control away = struck(0.12, 0.95);
    return finished(Signal(kSeconds)
                        .add(report(0.6, 75, 0.05, 80), 0.55)
                        .add(Signal::noise(kSeconds, 82).bandPass(glide(2800, 450, 0.9), 0.9), away * 1.7)
                        .add(Signal::noise(kSeconds, 83).lowPass(glide(330, 110, 1.2)), away * 3.5)
                        .add(Signal::crackle(kSeconds, 900, 84).lowPass(glide(5000, 900, 1)), away * 4)
                        .saturate(0.8)
                        .reverberate(1.4, 0.6),
                    1.2);
}

Signal blast() {
    constexpr double kSeconds = 3.2;
    Signal rolling = Signal::noise(kSeconds, 92).lowPass(glide(420, 70, 0.8), 1);
    // times() works in place, hence the copy. Noise below 9 Hz swells and sinks the rumble
    // irregularly; so little of the noise is left under that limit that it takes a gain of 22 to
    // be heard.
    rolling.add(Signal(rolling).times(Signal::noise(kSeconds, 93).lowPass(9)), 22);
    const Signal debris = Signal::crackle(kSeconds, glide(260, 4, 0.6), 94).bandPass(1700, 1.5);
    return finished(report(kSeconds, 42, 0.2, 90)
                        .add(report(1.5, 55, 0.11, 95), 0.5, 0.17)
                        .add(rolling, struck(0.06, 0.85) * 7)
                        .saturate(0.8)
                        .add(debris, struck(0.3, 1) * 4)
                        .reverberate(2.2, 0.8),
                    1.2);
}

/// The fireball that follows a blast.
Signal blastFlash() {
    constexpr double kSeconds = 1.1;
    return finished(
        report(kSeconds, 58, 0.09, 100)
            .add(Signal::noise(kSeconds, 102).bandPass(glide(1500, 220, 0.3), 0.8), struck(0.05, 0.28) * 3)
            .saturate(0.9)
            .reverberate(1, 0.6),
        0.5);
}

/// The main wheels touch, then the nose wheel.
Signal squeal() {
    const auto tyre = [](double seconds, double hertz, std::uint64_t seed) {
        // The tone and the noise band share this pitch, so they waver together. For 1050 Hz it
        // starts at about 1310.
        const Control pitch = glide(hertz * 1.25, hertz, 0.1) * wobble(37, 0.012) * wobble(11, 0.015);
        return Signal::tone(seconds, pitch, {0.4, 0.3, 0.12, 0.05})
            .add(Signal::noise(seconds, seed).bandPass(pitch, 12), 4)
            .add(Signal::noise(seconds, seed + 1).bandPass(2200, 0.8), 0.3)
            .times(struck(0.015, seconds / 4))
            .add(Signal::tone(seconds, glide(110, 50, 0.04)), struck(0.004, 0.06))
            .fade(0.001, 0.1);
    };
    Signal sound(1.1);
    sound.add(tyre(0.8, 1050, 110)).add(tyre(0.7, 1190, 112), 0.7, 0.06).add(tyre(0.4, 1400, 114), 0.45, 0.5);
    return sound.reverberate(0.5, 0.4).fade(0.001, 0.2).scalePeakTo(0.7);
}

}  // namespace bake::sounds
