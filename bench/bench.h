#pragma once

#include <functional>
#include <string>
#include <vector>

/// What the benchmark found, in the order measured. Times are only reported as ratios within one run, or
/// beside one, since machines differ.
struct Results {
    struct Entry {
        std::string key;
        double value;
        std::string meaning;
    };

    void add(std::string key, double value, std::string meaning) {
        entries.push_back({std::move(key), value, std::move(meaning)});
    }

    std::vector<Entry> entries;
};

/// The seconds that `work` takes.
double secondsFor(const std::function<void()>& work);

/// The value below which that share of the samples lies; 0.5 gives the median.
double percentile(std::vector<double> samples, double share);

/// How many times as long `work` takes as `baseline`. They take turns, so that a busy machine slows both.
double costRatio(const std::function<void()>& work, const std::function<void()>& baseline);

// The parts of the benchmark

void measureDrawing(Results& results);
void measureStartUp(Results& results);
void measureIdleObjects(Results& results);
void measureSimulation(Results& results);
void measureService(Results& results);
