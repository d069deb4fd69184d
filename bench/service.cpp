// The score service as a process of its own, on loopback.

#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "bench/bench.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "tests/support/web_client.h"

namespace {

using namespace engine;

/// `coldstart-server`, which ends by SIGKILL.
class ServerProcess {
public:
    // Blocks until the server has written its first line or closed its output. Port 0 leaves the
    // choice of port to the system, so the URL can only be learned from that line.
    explicit ServerProcess(const std::string& dataFolder) {
        const std::string program =
            std::filesystem::path(bakedDataFolder()).replace_filename("coldstart-server");
        int output[2];
        if (::pipe(output) != 0 || (id_ = ::fork()) < 0) throw std::runtime_error("cannot start " + program);
        // In the child, execl() returns only on failure. _exit() then ends it without running the
        // exit handlers it inherited from the benchmark.
        if (id_ == 0) {
            ::dup2(output[1], STDOUT_FILENO);
            ::execl(program.c_str(), program.c_str(), "--port", "0", "--data-dir", dataFolder.c_str(),
                    nullptr);
            ::_exit(1);
        }
        ::close(output[1]);
        // Its first line ends with its URL.
        for (char next = 0; ::read(output[0], &next, 1) == 1 && next != '\n';)
            url_ = next == ' ' ? "" : url_ + next;
        ::close(output[0]);
        // Each space empties url_, so of "listening on X" only "X" is left. If the program could
        // not be run, the pipe ends without a byte and url_ stays empty.
        if (url_.empty()) throw std::runtime_error(program + " did not start");
    }
    // A copy would kill and wait for the same process id a second time, when it may already belong
    // to another process.
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    // SIGKILL cannot be caught, so the server gets no chance to finish its writes. Waiting for it
    // means that it is gone before another starts on the same folder.
    ~ServerProcess() {
        ::kill(id_, SIGKILL);
        ::waitpid(id_, nullptr, 0);
    }

    // Paths are appended as they are, so it has to end with a slash.
    const std::string& url() const { return url_; }

private:
    pid_t id_ = 0;
    std::string url_;
};

int streamsThatSeeAWrite(int streams) {
    // Destruction runs in reverse: the client goes first, then the server, and last the folder
    // that the server works in.
    const TempFolder folder;
    const ServerProcess server(folder.path());
    WebClient client;
    int opened = 0, told = 0, ended = 0;
    for (int stream = 0; stream < streams; ++stream) {
        client.http().listen(
            client.owner(),
            {.url = server.url() + "game/Scores.json", .headers = {"Accept: text/event-stream"}},
            [&, first = true](const std::vector<ServerEvent>& events) mutable {
                // Each stream's handler has its own `first`, so three batches on one stream add 1,
                // 0 and 0.
                opened += std::exchange(first, false);
                for (const ServerEvent& event : events) told += contains(event.data, "Ada");
            },
            [&](const HttpResponse&) { ++ended; });
    }
    // The write has to wait until the streams are open. Ended ones count as well, so that a
    // refused stream does not hold up the wait.
    client.runUntil([&] { return opened + ended >= streams; });
    client.fetch({.url = server.url() + "game/Scores/Score/S1.json", .body = "\"1900*Ada*TR\""});
    client.runUntil([&] { return told + ended >= streams; });
    return told;
}

struct Writes {
    int answered = 0, lost = 0;
};

/// Kills the server again and again while writes are under way, and looks for each that it had answered.
Writes writesThroughKills() {
    constexpr int kKills = 10, kWritesAtOnce = 100;
    const TempFolder folder;
    WebClient client;
    std::vector<std::string> answered;
    for (int round = 0; round < kKills; ++round) {
        // Every round starts on the folder that the last kill left behind. The optional lets a
        // response handler end the server in mid-round.
        std::optional<ServerProcess> server(folder.path());
        int ended = 0;
        for (int write = 0; write < kWritesAtOnce; ++write) {
            // Keys differ between rounds too, so a later write cannot hide the loss of an earlier
            // one.
            const std::string key = fmt::format("w{}-{}", round, write);
            client.http().send(client.owner(),
                               {.url = server->url() + "game/" + key + ".json", .body = "\"here\""},
                               [&, key](const HttpResponse& response) {
                                   if (response.ok()) answered.push_back(key);
                                   // The kill comes after 5 responses in round 0 and after 50 in
                                   // round 9, so at least half of the writes are still open.
                                   // Equality makes it happen once a round.
                                   if (++ended == 5 * (round + 1)) server.reset();
                               });
        }
        // The handlers refer to `ended` and `server`, which die with the round, so all 100 must
        // have ended first.
        client.runUntil([&] { return ended == kWritesAtOnce; });
    }
    const ServerProcess server(folder.path());
    const std::string stored = client.fetch({.url = server.url() + "game.json"}).body;
    Writes writes{.answered = static_cast<int>(answered.size())};
    // The quotes keep "w1-1" from being found inside "w1-10".
    for (const std::string& key : answered) writes.lost += !contains(stored, '"' + key + '"');
    return writes;
}

}  // namespace

void measureService(Results& results) {
    results.add("streams", streamsThatSeeAWrite(200), "of 200 open streams saw a write");
    const Writes writes = writesThroughKills();
    results.add("lost_writes", writes.lost,
                fmt::format("of {} answered by a server that was killed ten times", writes.answered));
}
