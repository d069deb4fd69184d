#pragma once

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/net/http.h"

namespace engine {

/// One request under way. The transfer thread drives it, and the main thread collects what it has brought.
class Transfer {
public:
    struct News {
        std::vector<ServerEvent> events;
        std::optional<HttpResponse> end;
    };

    Transfer(HttpRequest request, bool stream) : request_(std::move(request)), stream_(stream) {}

    // On the main thread

    bool hasNews() const { return hasNews_; }
    News takeNews();
    /// Blocks until it has ended or brought its first event.
    void waitForAnswer();

    // On the transfer thread

    /// Makes the handle that performs the request.
    CURL* open();
    CURL* handle() const { return handle_.get(); }
    /// Whether it is a stream that has been silent for too long.
    bool overdue() const;
    /// Frees the handle and reports the end.
    void finish(CURLcode result);

private:
    using Time = std::chrono::steady_clock;

    static std::size_t write(char* bytes, std::size_t, std::size_t count, void* transfer);
    static std::size_t writeHeader(char* bytes, std::size_t, std::size_t count, void* transfer);
    /// These two return false once the size limit is passed.
    bool receive(std::string_view bytes);
    bool receiveEvents(std::string_view bytes);
    int status() const;
    void expectEventWithin(float seconds);
    void announce();

    const HttpRequest request_;
    const bool stream_;

    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> handle_{nullptr, curl_easy_cleanup};
    std::string body_;
    HeaderFields answerHeaders_;
    /// Of the heads received, which count toward the size limit too.
    std::size_t headerBytes_ = 0;
    EventStreamParser parser_;
    Time::time_point eventDue_;

    std::mutex mutex_;
    std::condition_variable announced_;
    News news_;
    std::size_t undeliveredBytes_ = 0;
    // Atomic so that a frame without news takes no lock.
    std::atomic<bool> hasNews_ = false;
    std::atomic<bool> answered_ = false;
};

}  // namespace engine
