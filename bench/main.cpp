/*
 * Runs the chosen measurements and prints what they found as a table or as one line of JSON. The
 * sections run in the order of a fixed list and append to one shared Results. Nothing is printed
 * until the last has finished, so a section that throws leaves neither a table nor JSON.
 */
#include <fmt/core.h>

#include "app/command_line.h"
#include "bench/bench.h"
#include "engine/core/log.h"

namespace {

struct Section {
    std::string_view name;
    void (*measure)(Results&);
};

/// Drawing comes first, so that the peak of memory is that of one game.
constexpr Section kSections[] = {{"drawing", measureDrawing},
                                 {"start", measureStartUp},
                                 {"idle", measureIdleObjects},
                                 {"simulation", measureSimulation},
                                 {"service", measureService}};

// Keys go out unescaped, so they must hold no quotes or backslashes. Values keep six significant
// digits: 0.123456789 becomes 0.123457.
void printJson(const Results& results) {
    std::string members;
    for (const Results::Entry& entry : results.entries) {
        members += fmt::format("{}\"{}\": {:.6g}", members.empty() ? "" : ", ", entry.key, entry.value);
    }
    // Doubled braces print as one, so the members end up inside a single pair.
    fmt::print("{{{}}}\n", members);
}

void printTable(const Results& results) {
    for (const Results::Entry& entry : results.entries)
        fmt::print("{:<26}{:>10.2f}  {}\n", entry.key, entry.value, entry.meaning);
}

}  // namespace

int main(int argc, char** argv) {
    bool json = false;
    std::string only, names;
    for (const Section& section : kSections) names += fmt::format(" {}", section.name);
    app::CommandLine commandLine("Measures Coldstart's speed and memory.");
    commandLine.addFlag("--json", json, "Prints one line of JSON in place of a table");
    commandLine.add("--only", only, "Runs one section:" + names);
    return commandLine.run(argc, argv, [&] {
        engine::log::setLevel(engine::log::Level::Warning);
        Results results;
        for (const Section& section : kSections) {
            if (only.empty() || only == section.name) section.measure(results);
        }
        // A name that matches no section runs nothing, and the empty result is how that is
        // noticed.
        if (results.entries.empty()) throw std::runtime_error("the sections are" + names);
        json ? printJson(results) : printTable(results);
        return 0;
    });
}
