#include "online/requests/request_handler.h"

#include <cstdlib>

#include "base/cipher.h"
#include "base/encoding.h"
#include "base/format.h"
#include "base/log.h"
#include "engine/scene/time.h"
#include "engine/tasks/task.h"
#include "online/requests/connection_utils.h"
#include "platform/network/http.h"
#include "state/game_state_manager.h"

namespace redoubt {
namespace {

constexpr float kTimeoutSeconds = 8;
constexpr size_t kLongestAnswer = 1 << 20;
constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr size_t kNonceBytes = 16;

constexpr int kForbidden = 403;
/// A proof whose time is further than this from the server's, as the refusal's answer gives it, was refused for its
/// time, and goes again with the server's. That is well inside the server's window, and a request goes again once.
constexpr int64_t kSecondsOffForAnotherTry = 60 * 60;

/// The server's time as its latest answer said, with the device's up-time then. The player's proof carries the server's
/// time, moved on by the up-time since, which the player cannot set: so a device whose calendar is set wrong, or set
/// anew while the game runs, still acts for them.
struct ServerTime {
    int64_t seconds = 0;
    int64_t upTimeMilliseconds = 0;
};
std::optional<ServerTime> serverTime;

int64_t ProofTime() {
    if (!serverTime) return Clock::UnixMilliseconds() / kMillisecondsPerSecond;
    return serverTime->seconds +
           (Clock::UpTimeMilliseconds() - serverTime->upTimeMilliseconds) / kMillisecondsPerSecond;
}

/// The time that the request's proof carries, if it has one.
std::optional<int64_t> ProofTimeOf(const Http::Request& request) {
    for (const auto& [name, value] : request.headers) {
        if (name == ConnectionSettings::PROOF_TIME_NAME) return ParseInt64(value);
    }
    return std::nullopt;
}

std::string FieldText(const JsonValue& value) {
    if (const std::optional<int64_t> number = value.Integer()) return std::to_string(*number);
    return value.Text().value_or("");
}

std::string TransportError(const Http::Response& response) {
    const bool refused = response.outcome == Http::Outcome::ProtocolError;
    return fmt::format("{} {} {} {:.200}", response.error, refused ? "ProtocolError" : "ConnectionError",
                       response.status, response.body);
}

}  // namespace

RequestHandler::RequestHandler(RequestID id, std::string functionName, int interval)
    : _id(id), _functionName(std::move(functionName)), _interval(interval), _lastExecuteTime(Time::RealNow()) {}

bool RequestHandler::CanExecute() const {
    return Time::RealNow() - _lastExecuteTime > _interval && CheckExecuteConditions();
}

void RequestHandler::ForceExecute() {
    _lastExecuteTime = std::numeric_limits<int>::min();
}

void RequestHandler::Execute(std::optional<JsonDict> document, Action onSuccess, Action onFail,
                             const std::string& version) {
    _lastExecuteTime = Time::RealNow();
    parameters = document ? *std::move(document) : GetParameters();
    if (!version.empty() || !parameters.ContainsKey("Version")) parameters.Set("Version", version);
    PostRequest(std::move(onSuccess), std::move(onFail));
}

void RequestHandler::Send(std::optional<JsonDict> document, const OnFinished& onFinished, const std::string& version) {
    const auto report = [&](bool succeeded) {
        return onFinished ? Action(std::bind_front(onFinished, succeeded)) : Action();
    };
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): a false finding inside std::function.
    Execute(std::move(document), report(true), report(false), version);
}

Http::Request RequestHandler::Seal(std::string_view functionName, const JsonDict& document,
                                   std::string_view playerKey) {
    const std::vector<std::string> keys = document.Keys();
    Http::Pairs fields;
    std::string signedText;
    for (const std::string& key : keys) {
        const std::string value = FieldText(*document.TryGetValue(key));
        signedText += value;
        fields.emplace_back(fmt::format("d{}", fields.size()), ConnectionUtils::TX(value));
    }
    fields.emplace_back("param", ConnectionUtils::TX(JsonList::Of(keys).ToString()));
    Http::Request request{.url = ConnectionUtils::CreateURL(functionName),
                          .body = Http::FormBody(fields),
                          .headers = {{ConnectionSettings::SECRET_NAME, ConnectionUtils::HMACSHA1_Hash(signedText)}},
                          .timeoutSeconds = kTimeoutSeconds,
                          .maxBytes = kLongestAnswer};
    if (!playerKey.empty()) {
        // Sealed afresh at each try, so that a score that waited in the queue for days is taken when it goes.
        const std::string time = std::to_string(ProofTime());
        const std::string nonce = ToHex(SecureRandomBytes(kNonceBytes));
        const std::string proven =
            ConnectionUtils::ProvenText(ConnectionUtils::PathOf(functionName), *request.body, time, nonce);
        request.headers.emplace_back(ConnectionSettings::PROOF_NAME, ToHex(SignWith(playerKey, proven)));
        request.headers.emplace_back(ConnectionSettings::PROOF_TIME_NAME, time);
        request.headers.emplace_back(ConnectionSettings::PROOF_NONCE_NAME, nonce);
    }
    return request;
}

void RequestHandler::ForgetServerTime() {
    serverTime.reset();
}

void RequestHandler::PostRequest(Action onSuccess, Action onFail, bool isAnotherTry) {
    const Http::Request request = Seal(_functionName, parameters, GameStateManager::PlayerKey());
    ++_requestsInFlight;
    const auto finish = [self = shared_from_this(), signature = request.headers.front().second,
                         proofTime = ProofTimeOf(request), onSuccess, onFail,
                         isAnotherTry](const Http::Response& response) {
        --self->_requestsInFlight;
        if (response.date) serverTime = ServerTime{*response.date, Clock::UpTimeMilliseconds()};
        // The first request of a session goes out on the device's calendar; one that the server refused for that
        // goes again at once, with the server's time, so that the player never sees it fail.
        if (!isAnotherTry && response.status == kForbidden && proofTime && response.date &&
            std::abs(*proofTime - *response.date) > kSecondsOffForAnotherTry) {
            Log::Info("The request {} goes again, with the server's time", self->_functionName);
            return self->PostRequest(onSuccess, onFail, true);
        }
        const std::string error = self->Judge(response, signature);
        if (error.empty()) {
            if (onSuccess) onSuccess();
            self->OnSuccess();
        } else {
            Log::Info("The request {} failed: {}", self->_functionName, error);
            if (onFail) onFail();
            self->OnFail(error);
        }
    };
    if (ConnectionUtils::HasHost()) return Http::Send(request, Owner::Process(), finish);
    AfterRealSeconds(Owner::Process(), 0, [finish] { finish({.error = "The game is offline"}); });
}

std::string RequestHandler::Judge(const Http::Response& response, const std::string& signature) {
    if (!response.Succeeded()) return TransportError(response);
    try {
        JsonDict envelope;
        if (!envelope.Read(response.body)) return "invalid response, not a json dictionary";
        const std::optional<std::string> payload = ConnectionUtils::FX(envelope.GetString("d1"));
        if (!payload ||
            !SignaturesMatch(ConnectionUtils::HMACSHA1_Hash(*payload + signature), envelope.GetString("d3"))) {
            return "hash mismatch in response";
        }
        JsonDict answer;
        answer.Read(*payload);
        return VerifyResponse(answer) ? "" : "response not verified";
    } catch (const DataError& error) {
        return fmt::format("invalid response, {}", error.what());
    }
}

JsonDict RequestParameters(std::initializer_list<std::pair<std::string_view, JsonValue>> parameters) {
    JsonDict document;
    for (const auto& [key, value] : parameters) document.Set(key, value);
    return document;
}

JsonDict InnerDocument(const JsonDict& response, std::string_view key) {
    JsonDict document;
    document.Read(response.GetString(key));
    return document;
}

}  // namespace redoubt
