#include "server/service.h"

#include <fmt/format.h>
#include <httplib.h>

#include <future>
#include <list>

#include "server/routes.h"
#include "server/score_store.h"

namespace server {
namespace {

/// Stopping waits for idle connections, so they are not kept for long.
constexpr int kIdleSeconds = 1;
constexpr int kRequestsPerConnection = 1000;

/// An open stream holds its thread for as long as it lasts, so a pool of any fixed size would run dry.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        connections_.remove_if([](const auto& connection) {
            return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        connections_.push_back(std::async(std::launch::async, std::move(serve)));
    }
    void shutdown() override { connections_.clear(); }

private:
    std::list<std::future<void>> connections_;
};

/// Returns the port, or -1.
int bindPort(httplib::Server& http, const ServiceOptions& options) {
    const auto listener = std::make_shared<int>(-1);
    // The library's own options would let a second service share the port unnoticed.
    http.set_socket_options([listener](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listener = socket;
    });
    int port = options.port;
    if (port == 0) {
        port = http.bind_to_any_port(options.address);
    } else if (!http.bind_to_port(options.address, port)) {
        port = -1;
    }
    // The library's backlog of five turns clients away when many connect at once.
    if (port >= 0) listen(*listener, SOMAXCONN);
    return port;
}

/// The library would build the answer to thousands of ranges in memory, each as long as the whole file.
httplib::Server::HandlerResponse ignoreRanges(const httplib::Request& request, httplib::Response&) {
    const_cast<httplib::Request&>(request).ranges.clear();
    return httplib::Server::HandlerResponse::Unhandled;
}

}  // namespace

struct Service::State {
    ScoreStore scores;
    std::string address;
    httplib::Server http;
    int port = 0;
    std::future<bool> listening;
};

Service::Service(const ServiceOptions& options)
    : state_(new State{ScoreStore(options.dataFolder + "/scores.db"), options.address}) {
    httplib::Server& http = state_->http;
    http.new_task_queue = [] { return new ThreadPerConnection; };
    http.set_tcp_nodelay(true);
    http.set_keep_alive_timeout(kIdleSeconds);
    http.set_keep_alive_max_count(kRequestsPerConnection);
    http.set_pre_routing_handler(ignoreRanges);
    addRoutes(http, state_->scores, options.servedFolder);

    state_->port = bindPort(http, options);
    if (state_->port < 0)
        throw std::runtime_error(fmt::format("cannot listen on {} port {}", options.address, options.port));
    state_->listening = std::async(std::launch::async, [&http] { return http.listen_after_bind(); });
}

Service::~Service() {
    state_->scores.closeStreams();
    // stop() is lost on a server whose thread has not begun to listen yet.
    while (!state_->http.is_running())
        if (state_->listening.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready) return;
    state_->http.stop();
    state_->listening.wait();
}

int Service::port() const {
    return state_->port;
}

std::string Service::url() const {
    return fmt::format("http://{}:{}/", state_->address, state_->port);
}

}  // namespace server
