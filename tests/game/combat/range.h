#pragma once

#include <string>

#include "game/aircraft/jet/jet.h"
#include "tests/support/test_world.h"

/// A firing range with the shipped weapons: level ground at y = -100, and the pilot on foot at the origin.
/// The pilot, the jets and the mission controller are switched off and only hold their fields.
class Range : public TestWorld {
public:
    Range();
    /// Fails the test if a handler missed something.
    ~Range();

    /// A jet under the world root, with its gun and an air-to-air and a ground missile all pointing along +z.
    game::F16& addJet(const std::string& name, engine::Vec3 position);
    /// Seats the pilot in a new jet "F16-01" at the origin, which leaves the world root.
    game::F16& flyJet();
    /// A copy of the template under the world root.
    engine::Object& place(const std::string& templateName, const std::string& name, engine::Vec3 position);

    bool exists(std::string_view path) { return static_cast<bool>(scene().find(path)); }
    int count(std::string_view name);
};
