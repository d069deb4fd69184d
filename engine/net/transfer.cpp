/*
 * Carries one HTTP request from its curl handle to the thread that waits for its outcome. curl's
 * callbacks gather the header fields and either a plain body or parsed stream events, and
 * returning 0 from them makes curl give up an answer that is too large. Events and the final
 * response meet in `news_`, which is guarded by the mutex along with the count of undelivered
 * bytes. open() has to come first and finish() last, as the handle exists only between them.
 */
#include "engine/net/transfer.h"

#include <utility>

namespace engine {
namespace {

// A long, because curl_easy_setopt() is variadic and reads its numbers as long. The `set` helper
// in open() passes each value on with the type it has.
constexpr long kMostRedirects = 5;
/// However long a request may take in all, it fails after this many seconds without progress.
constexpr long kStallSeconds = 10;
/// A healthy stream sends a keep-alive event every 30 seconds.
constexpr float kLongestSilence = 90;

bool isSuccess(int status) {
    return status >= 200 && status < 300;
}

}  // namespace

Transfer::News Transfer::takeNews() {
    const std::lock_guard lock(mutex_);
    hasNews_ = false;
    // The limit on a stream thus applies to the backlog, not to all it has ever brought.
    undeliveredBytes_ = 0;
    return std::exchange(news_, {});
}

void Transfer::waitForAnswer() {
    // `answered_` is not reset by takeNews(), so after the first news this returns at once.
    if (answered_) return;
    std::unique_lock lock(mutex_);
    announced_.wait(lock, [this] { return answered_.load(); });
}

CURL* Transfer::open() {
    handle_.reset(curl_easy_init());
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle(), option, value); };
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_WRITEFUNCTION, &Transfer::write);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_HEADERFUNCTION, &Transfer::writeHeader);
    set(CURLOPT_HEADERDATA, this);
    // A proxy named by the environment cannot reach a service on this machine.
    if (request_.url.starts_with("http://127.0.0.1:")) set(CURLOPT_PROXY, "");

    for (const std::string& header : request_.headers)
        headers_.reset(curl_slist_append(headers_.release(), header.c_str()));
    set(CURLOPT_HTTPHEADER, headers_.get());
    // curl copies neither this body nor the header list, so both stay in members that outlive the
    // handle. CURLOPT_POSTFIELDS alone would send a POST, hence the custom method, and the
    // redirect option keeps the body when a redirect is followed.
    if (request_.body) {
        set(CURLOPT_CUSTOMREQUEST, "PUT");
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body->size()));
        set(CURLOPT_POSTFIELDS, request_.body->data());
        set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
    }

    if (stream_) {
        // A stream has no limit on its total time. With a timeout of 10 its first event is due
        // within 10 seconds, and each later one within kLongestSilence of the last.
        expectEventWithin(request_.timeout);
    } else {
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout * 1000));
        set(CURLOPT_CONNECTTIMEOUT, kStallSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    }
    return handle();
}

bool Transfer::overdue() const {
    return stream_ && Time::now() > eventDue_;
}

void Transfer::finish(CURLcode result) {
    HttpResponse response;
    if (result == CURLE_OK) {
        // status() asks the handle, so this has to happen before the handle is freed.
        response = {.status = status(), .body = std::move(body_), .headers = std::move(answerHeaders_)};
        if (!isSuccess(response.status)) response.error = "HTTP status " + std::to_string(response.status);
    } else {
        response.error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
    }
    handle_.reset();

    const std::lock_guard lock(mutex_);
    news_.end = std::move(response);
    announce();
}

std::size_t Transfer::write(char* bytes, std::size_t, std::size_t count, void* transfer) {
    return static_cast<Transfer*>(transfer)->receive({bytes, count}) ? count : 0;
}

std::size_t Transfer::writeHeader(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    self.headerBytes_ += count;
    takeHeaderLine({bytes, count}, self.answerHeaders_);
    return self.headerBytes_ <= self.request_.sizeLimit ? count : 0;
}

bool Transfer::receive(std::string_view bytes) {
    // A refused stream brings an ordinary error body, which is kept for the response instead of
    // being parsed as events.
    if (stream_ && isSuccess(status())) return receiveEvents(bytes);
    body_ += bytes;
    return body_.size() <= request_.sizeLimit;
}

bool Transfer::receiveEvents(std::string_view bytes) {
    const std::lock_guard lock(mutex_);
    const std::size_t known = news_.events.size();
    parser_.feed(bytes, news_.events);
    // Counting the size of the struct as well makes even empty events use up the limit.
    for (std::size_t index = known; index < news_.events.size(); ++index)
        undeliveredBytes_ +=
            sizeof(ServerEvent) + news_.events[index].name.size() + news_.events[index].data.size();
    // Bytes that complete no event do not extend the deadline.
    if (news_.events.size() > known) {
        expectEventWithin(kLongestSilence);
        announce();
    }
    return undeliveredBytes_ + parser_.held() <= request_.sizeLimit;
}

int Transfer::status() const {
    long code = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

void Transfer::expectEventWithin(float seconds) {
    eventDue_ =
        Time::now() + std::chrono::duration_cast<Time::duration>(std::chrono::duration<float>(seconds));
}

// Both callers hold the mutex, so the wake-up cannot slip in between a waiter's check of
// `answered_` and its sleep.
void Transfer::announce() {
    hasNews_ = true;
    answered_ = true;
    announced_.notify_all();
}

}  // namespace engine
