/*
 * Runs the game in a window, with settings from the command line and the user's config file.
 */
#include <random>

#include "app/application.h"
#include "app/command_line.h"
#include "engine/window/window.h"

int main(int argc, char** argv) {
    app::Settings settings;
    app::CommandLine commandLine("Coldstart: start an F-16, Su-27 or AH-64D from its switches, and fly it.");
    commandLine.addSettings(settings, app::userFolder("XDG_CONFIG_HOME", ".config") + "/config.yaml");
    return commandLine.run(argc, argv, [&] {
        // Runs after the parse, so the captured settings are final here.
        app::Application application(settings, app::Pace::RealTime, std::random_device()());
        engine::Window(application.engine(), "Coldstart").run();
        return 0;
    });
}
