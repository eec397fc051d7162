#pragma once

#include <memory>

#include "online/requests/api_names.h"
#include "online/requests/on_finished.h"
#include "state/json/json_dict.h"

namespace redoubt {

namespace Http {
struct Request;
struct Response;
}  // namespace Http

/// One kind of call to the game's server. Make handlers with `std::make_shared`: a request keeps its handler alive.
///
/// Every request ends in a later frame and within a time limit, in exactly one of its two callbacks, whatever the
/// server does. The handler's own `OnSuccess` or `OnFail` follows that. Requests of one handler may overlap.
class RequestHandler : public std::enable_shared_from_this<RequestHandler> {
public:
    using Action = std::function<void()>;

    RequestHandler(RequestID id, std::string functionName, int interval = ConnectionSettings::SET_USER_INTERVAL);
    virtual ~RequestHandler() = default;

    RequestID ID() const { return _id; }

    /// Without a document it sends `GetParameters()`. Either callback may be empty.
    virtual void Execute(std::optional<JsonDict> document = {}, Action onSuccess = {}, Action onFail = {},
                         const std::string& version = "");
    /// The same, with one callback for both outcomes.
    void Send(std::optional<JsonDict> document, const OnFinished& onFinished, const std::string& version = "");

    // For `ConnectionManager`'s polls.
    bool CanExecute() const;
    void ForceExecute();

    /// The scrambled and signed form of a document. With a player's private key it also carries the proof that the
    /// request comes from that player, which the server asks of whatever acts for a player who has registered a key.
    static Http::Request Seal(std::string_view functionName, const JsonDict& document, std::string_view playerKey = {});
    /// As a new session begins: until the server answers again, proofs carry the device's calendar.
    static void ForgetServerTime();

protected:
    virtual JsonDict GetParameters() const { return {}; }
    virtual bool CheckExecuteConditions() const { return true; }
    /// Reads the answer and says whether the request succeeded; a `DataError` means that it did not. Unless this is
    /// overridden, it did if the answer does not say otherwise.
    virtual bool VerifyResponse(const JsonDict& response) { return response.GetBool("result", true); }
    virtual void OnSuccess() {}
    virtual void OnFail(const std::string& /*error*/) {}

    bool IsInFlight() const { return _requestsInFlight > 0; }

    /// The document of the latest `Execute`.
    JsonDict parameters;

private:
    void PostRequest(Action onSuccess, Action onFail, bool isAnotherTry = false);
    /// What is wrong with the answer; empty if nothing is.
    std::string Judge(const Http::Response& response, const std::string& signature);

    RequestID _id;
    std::string _functionName;
    int _interval;
    double _lastExecuteTime;
    int _requestsInFlight = 0;
};

/// A request's parameters, in the order in which they are sent.
JsonDict RequestParameters(std::initializer_list<std::pair<std::string_view, JsonValue>> parameters);

/// Answers carry documents as texts inside their own. Empty if the key holds none; throws `DataError` if it is
/// malformed.
JsonDict InnerDocument(const JsonDict& response, std::string_view key);

}  // namespace redoubt
