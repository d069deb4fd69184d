#pragma once

#include "tests/player/driver.h"

struct RandomPlayReport {
    /// Objects and heap bytes in the same quiet state, at the first check and at the worst one after it.
    int objectsAtFirst = 0, mostObjects = 0;
    double bytesAtFirst = 0, mostBytes = 0;
    /// Shows that he was not stuck in a menu all along.
    double secondsInAircraft = 0;
    /// How often the game was quit and started again.
    int restarts = 0;

    /// The first use of a collider, flag or language fills a cache, and the free-flight helicopter leaves its
    /// speed marker for the next one; each only once.
    bool steady() const {
        return objectsAtFirst > 0 && mostObjects <= objectsAtFirst + 1 && mostBytes <= bytesAtFirst + 5e6;
    }
};

/// Touches at random for that many simulated minutes: menus, levels and free flight. Throws
/// std::runtime_error at the first handler error or value that is not a number.
RandomPlayReport playAtRandom(DriverOptions options, double minutes);

/// The bytes that the process has taken from the heap and not given back.
double heapBytesInUse();
