#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/event_stream.h"
#include "engine/net/header_fields.h"

namespace engine {

class Component;
class TransferThread;

struct HttpRequest {
    /// Only http and https are spoken, after a redirect too.
    std::string url;
    /// With one the request is a PUT, else a GET.
    std::optional<std::string> body;
    /// Each as "Name: value".
    std::vector<std::string> headers;
    /// Seconds for the whole answer, or for a stream's first event.
    float timeout = 10;
    /// Bytes of the whole answer, or of a stream's events that have not been delivered yet.
    std::size_t sizeLimit = 1 << 20;
};

struct HttpResponse {
    /// 0 if no complete answer came.
    int status = 0;
    std::string body;
    /// Of the last answer, after any redirects.
    HeaderFields headers;
    /// Empty after a complete answer with a status from 200 to 299.
    std::string error;

    bool ok() const { return error.empty(); }
    bool connectionFailed() const { return status == 0; }
};

/// Web requests. They run on a thread of their own, and their callbacks are handler calls of the component
/// that made them, in a later frame or later in this one. Deleting that component cancels them.
class Http {
public:
    using Ticket = std::uint64_t;
    using OnResponse = std::function<void(const HttpResponse&)>;
    /// Gets the events that arrived since the last frame.
    using OnEvents = std::function<void(const std::vector<ServerEvent>&)>;

    Http();
    ~Http();

    Ticket send(Component& owner, HttpRequest request, OnResponse onResponse);
    /// Opens a stream of server-sent events.
    Ticket listen(Component& owner, HttpRequest request, OnEvents onEvents, OnResponse onEnd);
    /// No callback of that request runs any more. Does nothing for one that has ended.
    void cancel(Ticket ticket);

    /// Blocks until every request is answered and every stream has had its first event.
    void waitForAnswers();
    /// Runs the callbacks that are due, those of the oldest request first.
    void deliver();

private:
    struct Call;

    void deliver(Call& call);

    /// Started by the first request.
    std::unique_ptr<TransferThread> thread_;
    std::vector<std::unique_ptr<Call>> calls_;
    Ticket lastTicket_ = 0;
};

}  // namespace engine
