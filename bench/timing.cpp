/*
 * Times work on a steady clock and reduces repeated samples to a percentile or a ratio.
 */
#include <algorithm>
#include <chrono>

#include "bench/bench.h"

double secondsFor(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Rounds to the nearest rank: 31 samples at 0.5 give index 15.
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1) + 0.5));
}

double costRatio(const std::function<void()>& work, const std::function<void()>& baseline) {
    constexpr int kRounds = 31;
    std::vector<double> ratios;
    // Timed back to back, so a slow spell tends to hit both.
    for (int round = 0; round < kRounds; ++round) ratios.push_back(secondsFor(work) / secondsFor(baseline));
    return percentile(ratios, 0.5);
}
