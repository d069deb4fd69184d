/*
 * Runs the game's own server routes and score store inside the test process, on a free local port,
 * and lets a test replace chosen answers. Each request first meets the pre-routing handler, which
 * records it and looks for a rule whose text occurs in its method and target. A matching rule
 * writes the reply; otherwise the normal routes answer. The rules and the record are shared by the
 * test's thread and the server's, under one mutex.
 */
#include "tests/support/test_server.h"

#include <httplib.h>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "server/routes.h"
#include "server/score_store.h"
#include "tests/support/temp_folder.h"

using namespace std::chrono_literals;
using httplib::DataSink;
using httplib::Response;
using Outcome = httplib::Server::HandlerResponse;

struct TestServer::State {
    using Reply = std::function<void(Response&)>;

    void add(const std::string& part, Reply reply) {
        const std::lock_guard lock(mutex);
        rules.emplace_back(part, std::move(reply));
    }

    // The earliest matching rule wins, so a later one for the same text has no effect until
    // recover(). The reply is returned as a copy and runs without the lock; a hanging one would
    // otherwise block all other requests.
    Reply replyTo(const std::string& line) {
        const std::lock_guard lock(mutex);
        requests.push_back(line);
        for (const auto& [part, reply] : rules)
            if (engine::contains(line, part)) return reply;
        return nullptr;
    }

    void misbehave(Fault fault, Response& response) {
        // Static, because the content providers below still use it after this method has returned.
        static const std::string kNoise = std::string(4096, '\xfe') + "\n\n{#[>,<*";
        const auto writeNoise = [](DataSink& sink) { return sink.write(kNoise.data(), kNoise.size()); };
        switch (fault) {
            // Holds its server thread until the destructor sets `closing`.
            case Fault::Hang:
                while (!closing) std::this_thread::sleep_for(10ms);
                break;
            case Fault::CutOff:
                // Announces twice the length of the noise, sends it once and returns false, which
                // breaks the connection halfway.
                response.set_content_provider(2 * kNoise.size(), "text/plain",
                                              [=](size_t, size_t, DataSink& sink) {
                                                  writeNoise(sink);
                                                  return false;
                                              });
                break;
            case Fault::Garbage: response.set_content(kNoise, "text/plain"); break;
            case Fault::Endless:
                response.set_chunked_content_provider("text/plain", [](size_t, DataSink& sink) {
                    // Stops short of the first newline, so the client gets neither a complete line
                    // nor an end, however long it reads.
                    return sink.write(kNoise.data(), kNoise.find('\n'));
                });
                break;
            case Fault::ServerError:
                response.status = 500;
                response.set_content(R"({"error": "Out of order"})", "application/json");
        }
    }

    TempFolder folder;
    server::ScoreStore scores{folder.path() + "/scores.db"};
    httplib::Server http;
    int port = 0;
    std::thread listener;
    // Atomic, since hanging replies read it without the mutex.
    std::atomic<bool> closing = false;

    std::mutex mutex;
    std::vector<std::pair<std::string, Reply>> rules;
    std::vector<std::string> requests;
};

TestServer::TestServer() : state_(std::make_unique<State>()) {
    State& state = *state_;
    server::addRoutes(state.http, state.scores, engine::bakedDataFolder() + "/served");
    state.http.set_pre_routing_handler([&state](const httplib::Request& request, Response& response) {
        // The line looks like "PUT /game/Score.json", so a rule can match on the method as well as
        // the path.
        const State::Reply reply = state.replyTo(request.method + " " + request.target);
        if (!reply) return Outcome::Unhandled;
        // Set before the reply runs, which may replace it, for example with 500 or 307.
        response.status = 200;
        reply(response);
        return Outcome::Handled;
    });
    // A stream that the game has closed holds its thread for another second.
    state.http.new_task_queue = [] { return new httplib::ThreadPool(32); };
    // The body of a PUT that gets a made-up reply is never read, so its connection cannot be used again.
    state.http.set_keep_alive_max_count(1);
    state.http.set_tcp_nodelay(true);
    // Binding comes before the thread starts, so the port is known to url() as soon as the
    // constructor returns.
    state.port = state.http.bind_to_any_port("127.0.0.1");
    state.listener = std::thread([&state] { state.http.listen_after_bind(); });
    while (!state.http.is_running()) std::this_thread::yield();
}

// Hanging replies and open streams are released first, because the server waits for its threads
// when it stops. The join comes before State is destroyed, as those threads use it.
TestServer::~TestServer() {
    state_->closing = true;
    state_->scores.closeStreams();
    state_->http.stop();
    state_->listener.join();
}

std::string TestServer::url() const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + "/";
}

void TestServer::fail(const std::string& part, Fault fault) {
    state_->add(part, std::bind_front(&State::misbehave, state_.get(), fault));
}

void TestServer::answer(const std::string& part, const std::string& body, int status) {
    // Captures copies, since the rule outlives this call and its arguments.
    state_->add(part, [=](Response& response) {
        response.status = status;
        response.set_content(body, "text/plain");
    });
}

void TestServer::redirect(const std::string& part, const std::string& url) {
    // Status 307 makes the client repeat the same method and body at the new address.
    state_->add(part, [=](Response& response) { response.set_redirect(url, 307); });
}

void TestServer::recover() {
    const std::lock_guard lock(state_->mutex);
    // Forgets the rules but keeps the recorded requests.
    state_->rules.clear();
}

std::vector<std::string> TestServer::takeRequests() {
    const std::lock_guard lock(state_->mutex);
    // Empties the record, so each request is handed out once.
    return std::exchange(state_->requests, {});
}

std::string TestServer::read(const std::string& path) {
    // Goes straight to the store: no rule applies and no request is recorded. A path that cannot
    // be parsed throws.
    return state_->scores.read(engine::parseDataPath(path).value());
}

void TestServer::write(const std::string& path, const std::string& json) {
    const engine::DataPath keys = engine::parseDataPath(path).value();
    state_->scores.write(keys, engine::DataTree::parse(keys, json).value());
}
