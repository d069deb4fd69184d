/*
 * The simulated minutes are handed to playAtRandom(), which does all the playing, and its report
 * is printed as a summary of objects, heap, restarts and time in an aircraft. The figures are
 * printed before the verdict, so they can be read for a failed run too.
 */
#include <fmt/core.h>

#include <limits>

#include "app/command_line.h"
#include "tests/player/random_play.h"

int main(int argc, char** argv) {
    DriverOptions options{.settings = {.logLevel = "warning"}};
    int minutes = 60;
    app::CommandLine commandLine(
        "Touches Coldstart at random, and fails at a handler error, a NaN or growth.");
    commandLine.add("--minutes", minutes, 1, 100'000, "Simulated time to play");
    commandLine.add("--fps", options.fps, 10, 1000, "Frames in a simulated second");
    commandLine.add("--seed", options.seed, 0, std::numeric_limits<int>::max(),
                    "Start of the random numbers");
    commandLine.addSettings(options.settings);
    return commandLine.run(argc, argv, [&] {
        const RandomPlayReport report = playAtRandom(options, minutes);
        fmt::print(
            "objects {} at first, {} at most; heap {:.1f} MB at first, {:.1f} MB at most; {} restarts\n",
            report.objectsAtFirst, report.mostObjects, report.bytesAtFirst / 1e6, report.mostBytes / 1e6,
            report.restarts);
        fmt::print("{:.0f} minutes in an aircraft\n", report.secondsInAircraft / 60);
        // The exit status carries the verdict to a calling script: 0 for a steady run, 1
        // otherwise.
        return report.steady() ? 0 : 1;
    });
}
