/*
 * Runs the recipe into one output and then finishes it with the manifest. Wrong usage exits with
 * 2, and a standard exception with 1.
 */
#include <fmt/core.h>

#include <exception>

#include "bake/toolkit/output.h"

int main(int count, char** arguments) {
    if (count != 4) {
        fmt::print(stderr, "usage: {} SOURCE_FOLDER DATA_FOLDER MANIFEST_FILE\n", arguments[0]);
        return 2;
    }
    try {
        bake::Output output(arguments[1], arguments[2]);
        bake::runRecipe(output);
        output.finish(arguments[3]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", arguments[0], error.what());
        return 1;
    }
}
