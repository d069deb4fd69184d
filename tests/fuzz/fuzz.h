/*
 * Hands each libFuzzer input to the target's fuzz function, where a rule that does not hold aborts
 * the process and is so reported as a crash.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"

/// Each target defines this.
void fuzz(std::string_view input);

inline void require(bool holds) {
    if (!holds) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::log::setLevel(engine::log::Level::Error);
    fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
