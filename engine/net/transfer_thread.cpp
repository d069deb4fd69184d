/*
 * Runs a single thread around a curl multi handle that drives the transfers. Other threads only
 * append to two queues under the mutex and wake the loop, which moves the transfers into
 * `running_`, a list it alone touches. Whatever the reason for its end, a running transfer leaves
 * through finishWhere().
 */
#include "engine/net/transfer_thread.h"

namespace engine {
namespace {

/// How often silent streams are looked at.
constexpr int kPollMilliseconds = 250;

}  // namespace

TransferThread::TransferThread() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // Started last, since run() uses the multi handle at once.
    thread_ = std::thread([this] { run(); });
}

TransferThread::~TransferThread() {
    closing_ = true;
    // Cuts the current poll short. The multi handle may go only after the join, as run() still
    // detaches its transfers on the way out.
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void TransferThread::post(Transfers& queue, std::shared_ptr<Transfer> transfer) {
    const std::lock_guard lock(mutex_);
    queue.push_back(std::move(transfer));
    curl_multi_wakeup(multi_);
}

void TransferThread::run() {
    while (!closing_) {
        takeOrders();
        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        finishCompleted();
        // Comes after finishCompleted(), so a transfer that has just completed reports its own
        // result and not a timeout.
        finishWhere(CURLE_OPERATION_TIMEDOUT, &Transfer::overdue);
        curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
    }
    finishWhere(CURLE_ABORTED_BY_CALLBACK, [](const Transfer&) { return true; });
}

void TransferThread::takeOrders() {
    Transfers starting, stopping;
    {
        const std::lock_guard lock(mutex_);
        starting.swap(starting_);
        stopping.swap(stopping_);
    }
    // Starting before stopping matters when one transfer is in both queues: the stop would
    // otherwise find nothing and the transfer would run on. The handles are opened outside the
    // lock, so post() does not wait for them.
    for (auto& transfer : starting) {
        curl_multi_add_handle(multi_, transfer->open());
        running_.push_back(std::move(transfer));
    }
    for (const auto& stopped : stopping)
        finishWhere(CURLE_ABORTED_BY_CALLBACK,
                    [&](const Transfer& transfer) { return &transfer == stopped.get(); });
}

void TransferThread::finishCompleted() {
    int waiting = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &waiting)) {
        // Copied because the message is no longer valid once finishWhere() has removed the handle.
        CURL* done = message->easy_handle;
        finishWhere(message->data.result,
                    [&](const Transfer& transfer) { return transfer.handle() == done; });
    }
}

void TransferThread::finishWhere(CURLcode result, const std::function<bool(const Transfer&)>& matches) {
    std::erase_if(running_, [&](const std::shared_ptr<Transfer>& transfer) {
        if (!matches(*transfer)) return false;
        // curl requires the handle to leave the multi handle before finish() frees it.
        curl_multi_remove_handle(multi_, transfer->handle());
        transfer->finish(result);
        return true;
    });
}

}  // namespace engine
