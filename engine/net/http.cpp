/*
 * Keeps the list of requests and hands their news to the components that made them. listen()
 * starts a transfer on the thread, and deliver() later takes what has arrived, runs the callbacks
 * through the owner's scene and drops the calls that are over. An empty `owner` marks such a call.
 */
#include "engine/net/http.h"

#include "engine/net/transfer_thread.h"
#include "engine/scene/scene.h"

namespace engine {

// Held by pointer, because a callback may add a request and so move the list's elements while
// deliver() still uses its call.
struct Http::Call {
    Ticket ticket;
    /// None once the call is over, for whatever reason.
    Ref<Component> owner;
    std::shared_ptr<Transfer> transfer;
    OnEvents onEvents;
    OnResponse onEnd;
};

Http::Http() = default;
Http::~Http() = default;

Http::Ticket Http::send(Component& owner, HttpRequest request, OnResponse onResponse) {
    return listen(owner, std::move(request), nullptr, std::move(onResponse));
}

Http::Ticket Http::listen(Component& owner, HttpRequest request, OnEvents onEvents, OnResponse onEnd) {
    if (!thread_) thread_ = std::make_unique<TransferThread>();
    auto transfer = std::make_shared<Transfer>(std::move(request), onEvents != nullptr);
    thread_->start(transfer);
    calls_.push_back(std::make_unique<Call>(
        Call{++lastTicket_, owner, std::move(transfer), std::move(onEvents), std::move(onEnd)}));
    return lastTicket_;
}

void Http::cancel(Ticket ticket) {
    for (const auto& call : calls_)
        if (call->ticket == ticket) call->owner = nullptr;
}

void Http::waitForAnswers() {
    for (const auto& call : calls_)
        if (call->owner) call->transfer->waitForAnswer();
}

void Http::deliver() {
    // Requests that the callbacks make are left for the next frame.
    for (std::size_t index = 0, count = calls_.size(); index < count; ++index) deliver(*calls_[index]);
    std::erase_if(calls_, [this](const auto& call) {
        if (!call->owner) thread_->stop(call->transfer);
        return !call->owner;
    });
}

void Http::deliver(Call& call) {
    if (!call.owner || !call.transfer->hasNews()) return;
    const Transfer::News news = call.transfer->takeNews();
    Component& owner = *call.owner;
    if (!news.events.empty()) owner.scene().call(owner, "stream event", [&] { call.onEvents(news.events); });
    // Asks for the owner again, since the event callback may have cancelled this call.
    if (news.end && call.owner) {
        call.owner = nullptr;
        owner.scene().call(owner, "web response", [&] { call.onEnd(*news.end); });
    }
}

}  // namespace engine
