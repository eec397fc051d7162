#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ref.h"

/// The HTTPS client. Requests run beside the frame and never block it. Certificates are always verified, against the
/// system's authorities and the setting `ca_file`; plain HTTP is spoken only to this machine.
namespace redoubt::Http {

using Pairs = std::vector<std::pair<std::string, std::string>>;

struct Request {
    std::string url;
    /// With a body the request is a POST of an URL-encoded form (see `FormBody`), without one a GET.
    std::optional<std::string> body;
    Pairs headers;
    float timeoutSeconds = 20;
    size_t maxBytes = 16 << 20;
};

enum class Outcome {
    Success,
    /// No whole answer came: no way there, an untrusted certificate, too slow or too long.
    ConnectionError,
    /// The server answered with a status of 400 or above.
    ProtocolError,
};

struct Response {
    Outcome outcome = Outcome::ConnectionError;
    int status = 0;
    std::string body;
    /// What went wrong, in words; empty on success.
    std::string error;
    /// The server's time as its answer's `Date` header gives it, in Unix seconds, whatever the status.
    std::optional<int64_t> date;

    bool Succeeded() const { return outcome == Outcome::Success; }
};

/// Calls `done` exactly once, in a later frame, unless the owner has gone by then. The request itself runs to its end
/// even so: a score that was posted still arrives.
void Send(const Request& request, Owner owner, std::function<void(const Response&)> done);

std::string FormBody(const Pairs& fields);

/// Whether the link's host is this machine.
bool IsLocal(const std::string& url);

bool IsBusy();
/// Moves the requests on and calls back for those that have ended. It waits up to `waitMilliseconds` for news.
void Update(int waitMilliseconds = 0);
/// Drops every request without calling back.
void CancelAll();

}  // namespace redoubt::Http
