#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/aircraft/jet/jet.h"
#include "tests/player/jet_pilot.h"

/// The shipped game with a player in a jet. Unlike a level's pilot, a test may set state to get to its case.
class Sortie {
public:
    explicit Sortie(int fps = 50);
    /// Fails the test if a handler has raised an error.
    ~Sortie();

    /// Seated, after the countdown.
    void startLevel(int level);
    /// Seated in the cold jet on the apron.
    void startFreeFlight(bool su27 = false);
    /// A blue F-16 flown by the AI pilot, standing cold at a place of the world root's frame.
    game::F16& addAiJet(const std::string& name, engine::Vec3 place);

    game::F16& jet(const std::string& name) { return player.find(name)->get<game::F16>(); }
    game::F16& jet() { return jet(jetName_); }
    JetPilot& pilot() { return *pilot_; }
    void moveTo(engine::Vec3 place);
    /// Hands the jet a command as the gaze would, and runs the jet's step.
    void command(const std::string& label);
    const std::string& message() { return player.text("Mesagetxt"); }
    const std::string& text3d(std::string_view path);

    Player player;

private:
    std::string jetName_;
    std::optional<JetPilot> pilot_;
};
