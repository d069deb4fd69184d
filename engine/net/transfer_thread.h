#pragma once

#include <thread>

#include "engine/net/transfer.h"

namespace engine {

/// Drives all transfers of one game, so that neither name look-ups nor slow peers hold up a frame.
class TransferThread {
public:
    TransferThread();
    ~TransferThread();

    void start(std::shared_ptr<Transfer> transfer) { post(starting_, std::move(transfer)); }
    /// Closes its connection unless it has ended already.
    void stop(std::shared_ptr<Transfer> transfer) { post(stopping_, std::move(transfer)); }

private:
    using Transfers = std::vector<std::shared_ptr<Transfer>>;

    void post(Transfers& queue, std::shared_ptr<Transfer> transfer);
    void run();
    void takeOrders();
    void finishCompleted();
    void finishWhere(CURLcode result, const std::function<bool(const Transfer&)>& matches);

    CURLM* multi_;
    Transfers running_;

    std::mutex mutex_;
    Transfers starting_, stopping_;
    std::atomic<bool> closing_ = false;
    std::thread thread_;
};

}  // namespace engine
