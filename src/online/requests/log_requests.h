#pragma once

#include "online/requests/request_handler.h"

namespace redoubt {

/// Sends a whole queue, and drops what it sent once the server has accepted it. What joins the queue in the meantime
/// stays for the next request.
class QueueRequestHandler : public RequestHandler {
public:
    using RequestHandler::RequestHandler;

    void Execute(std::optional<JsonDict> document = {}, Action onSuccess = {}, Action onFail = {},
                 const std::string& version = "") override;

private:
    virtual int QueueLength() const = 0;
    virtual void DropOldest(int count) = 0;

    bool CheckExecuteConditions() const override { return !IsInFlight() && QueueLength() > 0; }
    bool VerifyResponse(const JsonDict& response) override { return response.GetBool("result"); }
    void OnSuccess() override { DropOldest(_countSent); }

    int _countSent = 0;
};

/// Tells the server of the products in `GameState::UnsentPurchases`.
class LogPurchasesRequestHandler : public QueueRequestHandler {
public:
    LogPurchasesRequestHandler();

private:
    JsonDict GetParameters() const override;
    int QueueLength() const override;
    void DropOldest(int count) override;
};

/// Sends the queued analytics events. It is not polled, so they stay on the device.
class LogEventsRequestHandler : public QueueRequestHandler {
public:
    LogEventsRequestHandler();

private:
    JsonDict GetParameters() const override;
    int QueueLength() const override;
    void DropOldest(int count) override;
};

}  // namespace redoubt
