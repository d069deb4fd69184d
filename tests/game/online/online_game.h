#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/core/files.h"
#include "engine/net/http.h"
#include "engine/store/store.h"
#include "tests/player/player.h"
#include "tests/support/test_server.h"

/// The game on one device: a data folder that outlasts restarts.
class Device {
public:
    explicit Device(const std::string& serverUrl) { useServer(serverUrl); }
    ~Device() { stop(); }

    void useServer(const std::string& url) { settings.contentUrl = settings.scoreUrl = url; }
    Player& start() {
        stop();
        settings.dataFolder = folder.path();
        return player_.emplace(DriverOptions{.settings = settings});
    }
    void stop() {
        EXPECT_EQ(player_ ? player_->handlerErrors() : 0, 0);
        player_.reset();
    }

    Player* operator->() { return &*player_; }
    engine::Engine& engine() { return player_->driver().engine(); }
    const std::string& stored(std::string_view key) { return engine().store().getString(key); }
    int storedInt(std::string_view key) { return engine().store().getInt(key); }
    std::optional<std::string> file(const std::string& name) const {
        return engine::readFile(folder.path() + "/" + name);
    }
    /// As if he had flown a level in an earlier run.
    void storeLevelScore(int level, int score) {
        stop();
        engine::Store(folder.path()).setInt("levp" + std::to_string(level), score);
    }

    TempFolder folder;
    app::Settings settings;

private:
    std::optional<Player> player_;
};

/// Runs several games frame by frame in turn, with every request of a frame answered before any of them goes
/// on: as if each frame of theirs came at the same moment.
inline void inStep(std::initializer_list<Device*> games, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        for (Device* game : games) (*game)->driver().frames(1);
        for (Device* game : games) game->engine().http().waitForAnswers();
    }
}

/// One device, and a server that can be made to misbehave.
class OnlineGame : public testing::Test {
protected:
    using Fault = TestServer::Fault;

    TestServer server;
    Device device{server.url()};
};
