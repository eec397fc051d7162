/*
 * Runs requests side by side on one curl multi handle, driven from Update. Send builds a Transfer,
 * which sets up its own easy handle and joins the multi handle; curl then passes headers and body
 * to its static callbacks as they arrive. When curl reports an end, Update takes the Transfer out
 * of `transfers` and Finish turns what was gathered into a Response for the caller. No answer is
 * delivered unless Update keeps being called.
 */
#include "platform/network/http.h"

#include <algorithm>
#include <list>
#include <memory>
#include <string>

#include <curl/curl.h>
#include <fmt/core.h>

#include "base/encoding.h"
#include "base/log.h"
#include "base/strings.h"
#include "platform/settings.h"

namespace redoubt::Http {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr long kMostRedirects = 5;

// The function that frees the object is part of the type, so the pointer stores no deleter and
// cannot be given a wrong one.
template <class T, auto kFree>
using Held = std::unique_ptr<T, std::integral_constant<decltype(kFree), kFree>>;

// Made at the first use and kept until the process ends, so transfers destroyed at exit can still
// be removed from it.
CURLM* Multi() {
    static CURLM* const multi = curl_multi_init();
    return multi;
}

/// One request in flight.
class Transfer {
public:
    // Curl keeps `this` for the callbacks, so a Transfer must not change its address. That is why
    // it cannot be copied and lives in a std::list, whose splice moves nodes and not objects.
    Transfer(const Request& request, Owner owner, std::function<void(const Response&)> done)
        : _owner(owner), _done(std::move(done)), _maxBytes(request.maxBytes) {
        Describe(request);
        Secure(request.url);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &Transfer::ReceiveHeader);
        Set(CURLOPT_HEADERDATA, this);
        curl_multi_add_handle(Multi(), _handle.get());
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The easy handle has to leave the multi handle before it is cleaned up. This body runs before
    // the members are destroyed, which gives that order.
    ~Transfer() { curl_multi_remove_handle(Multi(), _handle.get()); }

    CURL* Handle() const { return _handle.get(); }

    void Finish(CURLcode code) {
        if (!_owner.IsAlive()) return;
        try {
            _done(TakeResponse(code));
        } catch (const std::exception& error) {
            Log::Error("While taking the answer to a request: {}", error.what());
        }
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(_handle.get(), option, value);
    }

    void Describe(const Request& request) {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        for (const auto& [name, value] : request.headers) {
            const std::string line = fmt::format("{}: {}", name, value);
            // Appending returns the head of the list, so ownership is released to the call and
            // taken back from its result.
            _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
        }
        Set(CURLOPT_HTTPHEADER, _headers.get());
        if (request.body) {
            // The size goes first, because the next option copies that many bytes; without it curl
            // would stop at the first zero byte. The copy lets the request go once the constructor
            // returns.
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body->c_str());
        } else {
            // Only a GET follows redirects. A POST answered with one gets that status back as its
            // response.
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, kMostRedirects);
        }
    }

    void Secure(const std::string& url) {
        const bool local = IsLocal(url);
        Set(CURLOPT_PROTOCOLS_STR, local ? "http,https" : "https");
        // This holds for local requests too: one that starts on plain HTTP can be redirected only
        // to HTTPS.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        if (local) Set(CURLOPT_PROXY, "");
        if (const std::string file = Settings::Text("ca_file"); !file.empty()) Set(CURLOPT_CAINFO, file.c_str());
    }

    /// Taking fewer bytes than were offered ends the transfer.
    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // With a limit of 100 bytes and 90 held, a piece of 20 is turned down whole, while one of
        // 10 still fits. Curl then ends with CURLE_WRITE_ERROR, which TakeResponse words as an
        // answer that is too long.
        if (transfer._body.size() + count > transfer._maxBytes) return 0;
        transfer._body.append(bytes, count);
        return count;
    }

    // Curl calls this for each header line, also for those of redirects, so the last readable date
    // wins. A date that cannot be parsed gives -1 and is passed over. The full count is returned
    // in any case, since a smaller one would end the transfer.
    static size_t ReceiveHeader(char* bytes, size_t, size_t count, void* self) {
        constexpr std::string_view kDate = "Date:";
        const std::string_view line(bytes, count);
        if (line.size() > kDate.size() && EqualsIgnoringCase(line.substr(0, kDate.size()), kDate)) {
            const time_t date = curl_getdate(Trim(line.substr(kDate.size())).c_str(), nullptr);
            if (date >= 0) static_cast<Transfer*>(self)->_date = date;
        }
        return count;
    }

    // The early returns leave `outcome` at its default, ConnectionError, and carry no status, body
    // or date.
    Response TakeResponse(CURLcode code) {
        if (code == CURLE_WRITE_ERROR) return {.error = "The answer is too long"};
        if (code != CURLE_OK) return {.error = curl_easy_strerror(code)};

        long status = 0;
        curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
        const bool refused = status >= kFirstErrorStatus;
        return {.outcome = refused ? Outcome::ProtocolError : Outcome::Success,
                .status = static_cast<int>(status),
                .body = std::move(_body),
                .error = refused ? fmt::format("HTTP status {}", status) : "",
                .date = _date};
    }

    Owner _owner;
    std::function<void(const Response&)> _done;
    size_t _maxBytes;
    std::string _body;
    std::optional<int64_t> _date;
    // Declared before `_handle` and so destroyed after it: curl does not copy the header list,
    // which must outlive the handle that uses it.
    Held<curl_slist, curl_slist_free_all> _headers;
    Held<CURL, curl_easy_cleanup> _handle{curl_easy_init()};
};

std::list<Transfer> transfers;

}  // namespace

void Send(const Request& request, Owner owner, std::function<void(const Response&)> done) {
    // Built in place and only registered here. Nothing is sent or called back before Update next
    // runs.
    transfers.emplace_back(request, owner, std::move(done));
}

std::string FormBody(const Pairs& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // The pairs a, 1 and b, 2 give "a=1&b=2". Names and values are escaped one by one, so an
        // "&" inside a value cannot start a new field.
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", UrlEscape(name), UrlEscape(value));
    }
    return body;
}

// Compares the parsed host and not the text of the link, so a longer name that merely begins with
// "localhost" does not count. A link that cannot be parsed is not local.
bool IsLocal(const std::string& url) {
    const Held<CURLU, curl_url_cleanup> parsed(curl_url());
    char* found = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK) {
        return false;
    }
    const Held<char, curl_free> held(found);
    const std::string_view host = found;
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

bool IsBusy() {
    return !transfers.empty();
}

void Update(int waitMilliseconds) {
    if (!IsBusy()) return;
    if (waitMilliseconds > 0) curl_multi_poll(Multi(), nullptr, 0, waitMilliseconds, nullptr);
    int count = 0;
    curl_multi_perform(Multi(), &count);
    while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
        // Out of the list first: the callback may send or cancel.
        std::list<Transfer> ended;
        // The handle stays registered until `ended` goes at the close of this pass, so `message`
        // can still be read for the result after the splice.
        ended.splice(ended.end(), transfers, std::ranges::find(transfers, message->easy_handle, &Transfer::Handle));
        ended.front().Finish(message->data.result);
    }
}

void CancelAll() {
    // Destroying a Transfer takes its handle off the multi handle without passing through Finish.
    transfers.clear();
}

}  // namespace redoubt::Http
