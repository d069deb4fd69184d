#include "bake/recipes/sounds/sounds.h"

// Each engine is one model, played at a steady speed for its loop and along a curve for its start and stop,
// so that the clips join. To make a loop, everything in the model repeats after kLoop: the noise does, and
// every frequency is a multiple of 1 / kLoop. It is played twice, and the second run, with settled filters,
// is kept.
namespace bake::sounds {
namespace {

constexpr double kLoop = 6;
/// Root mean square of a running engine.
constexpr double kRunningLevel = 0.2;
/// Keeps the rare peaks of the noise below full scale.
constexpr double kPeakRounding = 1.1;

Signal hiss(double seconds, std::uint64_t seed) {
    return Signal::noise(kLoop, seed).repeatTo(seconds);
}

/// Sets the level by the second that begins at `runningAt`, in which the engine is at full speed.
Signal levelled(Signal engine, double runningAt) {
    return engine.highPass(28).scaleLevelTo(kRunningLevel, runningAt, runningAt + 1).saturate(kPeakRounding);
}

Signal loopOf(Signal twoRuns) {
    return levelled(std::move(twoRuns), kLoop).keepLast(kLoop);
}

/// A compressor's whine: blade tones that never quite hold still, in a band of rushing air.
Signal whine(double seconds, const Control& hertz, std::uint64_t seed) {
    return Signal::tone(seconds, hertz * wobble(0.5, 0.002), {1, 0.3, 0.08})
        .add(Signal::tone(seconds, hertz * 0.625 * wobble(1.0 / 3, 0.003), {0.5, 0.15}), wobble(1.5, 0.3))
        .add(hiss(seconds, seed).bandPass(hertz, 30), 7);
}

/// A relay closing or a latch falling.
Signal clunk(double hertz) {
    return Signal::noise(0.3, 1)
        .bandPass(hertz * 12, 2)
        .times(struck(0.001, 0.008))
        .add(Signal::tone(0.3, glide(hertz * 1.5, hertz, 0.02)), struck(0.002, 0.035) * 0.6);
}

/// The spark plugs, which tick until the fuel burns by itself.
Signal igniters(double seconds) {
    return Signal::noise(seconds, 2)
        .times(Signal::pulses(seconds, 3.5, 70))
        .bandPass(2600, 2)
        .fade(0.01, 0.1);
}

/// The thump of the fuel catching.
Signal lightOff() {
    return Signal::noise(3, 3).lowPass(glide(420, 110, 0.5)).times(struck(0.12, 0.55)).scalePeakTo(1);
}

/// The aircraft's 400 Hz mains, gyros and cooling fans; `speed` is 1 when they are up.
Signal avionics(double seconds, const Control& speed) {
    return Signal::tone(seconds, speed * 400, {0.3, 0.12, 0.16, 0.03, 0.05})
        .add(Signal::tone(seconds, raised(speed, 1.6) * 2100), 0.07)
        .add(hiss(seconds, 4).bandPass(speed * 900, 0.8), 0.7)
        .times(speed);
}

/// `speed` is 1 for the loops, `burn` 1 while the fuel burns.
Signal jet(double seconds, const Control& speed, const Control& burn) {
    Signal tearing = hiss(seconds, 10).bandPass(speed * 1100, 0.6);
    tearing.times(hiss(seconds, 11).lowPass(45).times(16));
    return Signal(seconds)
        .add(hiss(seconds, 12).lowPass(speed * 110 + 40, 1.1), burn * speed * 5)
        .add(hiss(seconds, 13).bandPass(speed * 380, 0.6), burn * speed * 2.6)
        .add(tearing.lowPass(4000), burn * raised(speed, 3) * 0.7)
        .add(hiss(seconds, 14).bandPass(speed * 3600, 0.7), raised(speed, 1.5) * 0.3)
        .add(Signal::tone(seconds, speed * 196, {1, 0.6, 0.5, 0.2, 0.25, 0.1}), speed * 0.05)
        .add(whine(seconds, speed * 3200, 15), raised(speed, 0.5) * 0.2);
}

/// Through the canopy and the helmet, with the cabin air on top.
Signal jetFromCockpit(double seconds, const Control& speed, const Control& burn) {
    const Signal outside = jet(seconds, speed, burn);
    return Signal(outside)
        .lowPass(650)
        .add(outside, 0.24)
        .add(hiss(seconds, 16).bandPass(1500, 0.5), raised(speed, 2) * 0.1);
}

/// The blades' beat: 17.5 a second at `speed` 1, one of the four a little louder, over the gearbox and the
/// tail.
Signal rotors(double seconds, const Control& speed) {
    const Control beat = speed * 17.5;
    Signal slap = hiss(seconds, 20).bandPass(speed * 380 + 140, 0.7).times(Signal::pulses(seconds, beat, 9));
    slap.add(Signal(slap).times(Signal::tone(seconds, speed * (26 / kLoop))), 0.22);
    Signal swish =
        hiss(seconds, 21).bandPass(speed * 1300 + 400, 0.9).times(Signal::pulses(seconds, beat, 3));
    return Signal(seconds)
        .add(Signal::pulses(seconds, beat, 7).bandPass(85, 0.9), raised(speed, 1.5) * 3.2)
        .add(slap.lowPass(1600), raised(speed, 1.5) * 4.5)
        .add(swish.lowPass(3500), raised(speed, 0.6) * 0.55)
        .add(Signal::pulses(seconds, speed * 84, 5).bandPass(340, 0.8), raised(speed, 2) * 0.5)
        .add(hiss(seconds, 22).lowPass(160), raised(speed, 2) * 1.1)
        .add(Signal::tone(seconds, speed * 735, {1, 0.7, 0.15}), speed * wobble(2.5, 0.25) * 0.04);
}

Signal turboshaft(double seconds, const Control& speed, const Control& burn, double hertz,
                  std::uint64_t seed) {
    return whine(seconds, speed * hertz, seed)
        .times(raised(speed, 0.35) * 0.05)
        .add(hiss(seconds, seed + 1).bandPass(speed * 900 + 100, 0.6), burn * speed * 0.3);
}

constexpr double kFirstEngineHertz = 4400;
constexpr double kSecondEngineHertz = 4480;

}  // namespace

Signal jetPowerUp() {
    return avionics(2.5, glide(0.05, 1, 0.55))
        .add(clunk(110), 1.6)
        .add(clunk(150), 0.9, 0.35)
        .add(Signal::tone(0.12, 1320).fade(0.005, 0.02), 0.3, 1.7)
        .add(Signal::tone(0.18, 1760).fade(0.005, 0.05), 0.3, 1.88)
        .fade(0.001, 0.5)
        .scalePeakTo(0.7);
}

Signal jetPowerDown() {
    return avionics(2.5, glide(1, 0.02, 0.8)).add(clunk(95), 1.5).fade(0.001, 0.8).scalePeakTo(0.7);
}

Signal jetStart() {
    constexpr double kSeconds = 10;
    const Control speed =
        through({{0, 0.03}, {1.5, 0.17}, {3.4, 0.3}, {5, 0.5}, {7, 0.82}, {8.3, 0.96}, {9.2, 1}});
    Signal sound = jetFromCockpit(kSeconds, speed, through({{3.3, 0}, {4, 1}}));
    // The starter turbine, which lets go once the engine runs by itself.
    sound.add(whine(kSeconds, glide(200, 2300, 1.4), 17),
              through({{0, 0}, {1, 0.06}, {4.5, 0.06}, {6.5, 0}}));
    sound.add(clunk(90), 0.8).add(igniters(2.2), 0.6, 1.5).add(lightOff(), 1.3, 3.3);
    return levelled(sound, kSeconds - 1).fade(0.002, 0.01);
}

Signal jetInside() {
    return loopOf(jetFromCockpit(2 * kLoop, 1, 1));
}

Signal jetOutside() {
    return loopOf(jet(2 * kLoop, 1, 1));
}

Signal jetStop() {
    // It is played at pitch 1 after a loop at 0.82.
    const Control speed = glide(0.82, 0.02, 3);
    return jetFromCockpit(8, speed, through({{0.6, 1}, {2, 0.25}, {6, 0}}))
        .scaleLevelTo(kRunningLevel, 0, 0.6)
        .saturate(kPeakRounding)
        .fade(0.01, 2.5);
}

/// Timed to the cockpit monitor: computers, the first engine from 3 s, the second from 28 s. It ends at the
/// speed of the loop at pitch 0.9. Nothing in it is so sudden that it would sound wrong backward.
Signal helicopterStart() {
    constexpr double kSeconds = 76;
    const Control first =
        through({{3, 0}, {5, 0.1}, {10, 0.24}, {18, 0.55}, {27, 0.68}, {52, 0.7}, {70, 0.9}});
    const Control second = through({{28, 0}, {30, 0.1}, {35, 0.25}, {43, 0.56}, {52, 0.69}, {70, 0.9}});
    const Control rotor =
        through({{8, 0}, {14, 0.07}, {25, 0.26}, {40, 0.45}, {55, 0.66}, {68, 0.86}, {73, 0.9}});
    Signal sound = rotors(kSeconds, rotor);
    sound
        .add(turboshaft(kSeconds, first, through({{9, 0}, {11, 1}}), kFirstEngineHertz, 30),
             through({{30, 2.4}, {65, 1}}))
        .add(turboshaft(kSeconds, second, through({{34, 0}, {36, 1}}), kSecondEngineHertz, 40),
             through({{45, 2}, {65, 1}}))
        .add(avionics(kSeconds, glide(0.05, 1, 0.8)), through({{10, 0.16}, {40, 0}}))
        .add(clunk(110), 0.6, 0.05)
        .add(clunk(140), 0.4, 1);
    for (double lit : {9.0, 34.0}) sound.add(igniters(3.2), 0.25, lit - 3).add(lightOff(), 0.45, lit);
    return levelled(sound, kSeconds - 2).fade(0.01, 0.05);
}

Signal helicopterLoop() {
    return loopOf(rotors(2 * kLoop, 1)
                      .add(turboshaft(2 * kLoop, 1, 1, kFirstEngineHertz, 30))
                      .add(turboshaft(2 * kLoop, 1, 1, kSecondEngineHertz, 40)));
}

}  // namespace bake::sounds
