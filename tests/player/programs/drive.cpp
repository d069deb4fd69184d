/*
 * Each line of standard input is handed to answer(), and its reply is flushed at once, so that a
 * program at the other end can wait for it before sending more; the same Driver serves all lines,
 * and the end of the input ends the run.
 */
#include <iostream>
#include <limits>

#include "app/command_line.h"
#include "tests/player/driver.h"

int main(int argc, char** argv) {
    DriverOptions options;
    app::CommandLine commandLine(
        "Runs Coldstart without a window, played over standard input; see docs/DRIVER.md.");
    commandLine.addSettings(options.settings);
    commandLine.add("--fps", options.fps, 1, 1000, "Frames in a simulated second");
    commandLine.add("--seed", options.seed, 0, std::numeric_limits<int>::max(),
                    "Start of the random numbers");
    return commandLine.run(argc, argv, [&] {
        // Never the player's own folder by accident.
        if (options.settings.dataFolder.empty()) throw std::runtime_error("--data-dir is required");
        Driver driver(options);
        for (std::string line; std::getline(std::cin, line);) std::cout << answer(driver, line) << std::endl;
        return 0;
    });
}
