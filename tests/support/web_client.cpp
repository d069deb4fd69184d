/*
 * Turns callback-style requests into blocking calls by running frames until the answer has come.
 */
#include "tests/support/web_client.h"

#include <thread>

#include "engine/ui/widget.h"

using namespace std::chrono_literals;

WebClient::WebClient() : owner_(world_.scene().create("Client").add<engine::Widget>()) {}

int WebClient::runUntil(const std::function<bool()>& done) {
    // Real time, not the time simulated by the frames.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    int frames = 0;
    for (; !done(); ++frames) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the network gave no answer");
        // Frames do not wait for the network, so this pause gives the answer real time to arrive
        // between checks.
        std::this_thread::sleep_for(200us);
        world_.steps(1);
    }
    return frames;
}

engine::HttpResponse WebClient::fetch(engine::HttpRequest request) {
    std::optional<engine::HttpResponse> answer;
    http().send(owner(), std::move(request),
                [&](const engine::HttpResponse& response) { answer = response; });
    runUntil([&] { return answer.has_value(); });
    return *answer;
}
