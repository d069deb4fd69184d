/*
 * A fresh player signs up, starts the chosen level and flies it, all inside one command-line run.
 * The requested files are written afterwards whether or not he won, since a recording or a picture
 * is most useful for a failed run. Only then is a failure thrown on to the command line, or the
 * score printed.
 */
#include <iostream>
#include <limits>

#include "app/command_line.h"
#include "engine/core/files.h"
#include "tests/player/level_pilots.h"
#include "tests/player/player.h"

int main(int argc, char** argv) {
    DriverOptions options{.settings = {.logLevel = "warning"}};
    int level = 0;
    std::string recordFile, shotFile;
    app::CommandLine commandLine("A scripted player wins a level from a first start, by touches alone.");
    commandLine.add("--level", level, 1, 24, "The level to win");
    commandLine.add("--fps", options.fps, 10, 1000, "Frames in a simulated second");
    commandLine.add("--seed", options.seed, 0, std::numeric_limits<int>::max(),
                    "Start of the random numbers");
    commandLine.add("--record", recordFile, "Writes the player's input there, for coldstart-drive");
    commandLine.add("--shot", shotFile, "Writes the last screen there, as PNG");
    commandLine.addSettings(options.settings);
    return commandLine.run(argc, argv, [&] {
        // The option's range starts at 1, so zero can only mean that it was not given.
        if (level == 0) throw std::runtime_error("--level is required");
        // Must be set before the Player is built, as he gets his options at construction.
        options.record = !recordFile.empty();
        Player player(options);
        std::string failure;
        try {
            player.signUp("Ada");
            winLevel(player, level);
        } catch (const std::runtime_error& error) {
            // The message is kept as text so that the player is still there for the recording and
            // the shot below.
            failure = error.what();
        }
        if (!recordFile.empty()) engine::replaceFile(recordFile, player.driver().recording());
        if (!shotFile.empty()) player.driver().shot(shotFile);
        if (!failure.empty())
            throw std::runtime_error("level " + std::to_string(level) + " not won: " + failure);
        std::cout << "level " << level << " won with a score of " << player.levelScore(level) << '\n';
        return 0;
    });
}
