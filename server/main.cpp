/*
 * Runs the service from the command line's options until SIGINT or SIGTERM arrives. The main
 * thread only waits, and leaving the `try` block destroys the service before the program ends.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "server/service.h"

int main(int argc, char** argv) {
    // The defaults must be in place before the options are added, because `capture_default_str()`
    // reads them for the help text.
    server::ServiceOptions options{.servedFolder = engine::bakedDataFolder() + "/served", .port = 8080};
    CLI::App arguments("The content and score service of Coldstart.");
    arguments.add_option("--data-dir", options.dataFolder, "Folder of the score database")->required();
    arguments.add_option("--port", options.port, "Port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    arguments.add_option("--address", options.address, "Address to listen on")->capture_default_str();
    arguments.add_option("--content-dir", options.servedFolder, "Folder of the files to serve")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    CLI11_PARSE(arguments, argc, argv);

    // Blocked before any thread starts, so that only sigwait() receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const server::Service service(options);
        fmt::print(
            "Serving. Start the game with: --content-url {0} --update-url {0}upd.txt --score-url {0}\n",
            service.url());
        // Output to a pipe is buffered in full, so without this a program waiting for the address
        // would not see it.
        std::fflush(stdout);
        int received = 0;
        // Takes the blocked signal as a value instead of letting it kill the process.
        sigwait(&stopSignals, &received);
    } catch (const std::runtime_error& error) {
        engine::log::error(error.what());
        return 1;
    }
}
