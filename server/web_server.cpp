#include "server/web_server.h"

#include <array>
#include <chrono>
#include <csignal>
#include <deque>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// As Debian's library was built: they change the layout of its classes.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>

#include "base/files.h"
#include "base/log.h"
#include "engine/scene/time.h"
#include "online/requests/api_names.h"
#include "server/call.h"
#include "server/certificate.h"
#include "server/remote_document.h"

namespace redoubt::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kJson = "application/json";
constexpr size_t kLongestForm = 1 << 20;
constexpr int kServerError = 500;

/// Connections have threads of their own, but take turns here: the database and the log are not made for threads.
void Respond(httplib::Response& response, const char* contentType, const std::function<std::string()>& body) {
    static std::mutex turn;
    const std::lock_guard lock(turn);
    try {
        response.set_content(body(), contentType);
    } catch (const Refusal& refusal) {
        response.status = refusal.status;
        response.set_content(refusal.what(), "text/plain");
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        response.status = kServerError;
    }
}

/// By hand, because the library's own reading stops at 8 kB, which a queue of logs can pass.
std::optional<std::string> ReadForm(const httplib::Request& request, const httplib::ContentReader& reader) {
    std::string form;
    const auto append = [&](const char* bytes, size_t count) {
        return form.append(bytes, count).size() <= kLongestForm;
    };
    if (request.is_multipart_form_data() || !reader(append)) return std::nullopt;
    return form;
}

/// As HTTP gives a time, such as "Tue, 29 Dec 2026 11:13:00 GMT".
std::string HttpDate(DateTime time) {
    static constexpr std::array<const char*, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return fmt::format("{}, {:02} {} {} GMT", kDays.at(static_cast<size_t>(time.DayOfWeek())), time.Day(),
                       kMonths.at(static_cast<size_t>(time.Month() - 1)), time.ToString("yyyy HH:mm:ss"));
}

using Moment = std::chrono::steady_clock::time_point;
using std::chrono::milliseconds;

/// A connection that has said nothing goes after this; so does a TLS handshake that takes longer.
constexpr milliseconds kLongestSilence{2'000};
/// The longest wait for the next bytes of a request, or for room to write the answer.
constexpr milliseconds kLongestPause{2'000};
/// All that one connection may take, from its first bytes to the end of its answer.
constexpr milliseconds kLongestConnection{10'000};
/// So many connections that have yet to finish their TLS handshake may one address hold; a new one beyond that pushes
/// out the oldest of them. Everything comes from this machine, so the game and whatever else holds sockets here share
/// an address: the game's own connection is through its handshake in a moment, and then counts no longer.
constexpr ptrdiff_t kMostForOneAddress = 32;
constexpr size_t kMostConnections = 512;
/// Connections whose requests are being served at once, each on a thread of its own.
constexpr int kMostAtWork = 64;

Moment Now() {
    return std::chrono::steady_clock::now();
}

/// Waits for the socket to take or give bytes, until the pause or the deadline, whichever comes first.
bool Await(int socket, short events, Moment deadline) {
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Now());
    const auto wait = std::min(left, kLongestPause);
    if (wait.count() <= 0) return false;
    pollfd watched{.fd = socket, .events = events, .revents = 0};
    return poll(&watched, 1, static_cast<int>(wait.count())) > 0 && (watched.revents & events) != 0;
}

/// Retries a TLS call as the socket allows, until it succeeds, fails or runs out of time. Answers the call's result.
int Retrying(SSL* ssl, int socket, Moment deadline, const std::function<int()>& call) {
    for (;;) {
        const int result = call();
        if (result > 0) return result;
        const int error = SSL_get_error(ssl, result);
        if (error == SSL_ERROR_ZERO_RETURN) return 0;
        const short events = error == SSL_ERROR_WANT_READ ? POLLIN : error == SSL_ERROR_WANT_WRITE ? POLLOUT : 0;
        if (events == 0 || !Await(socket, events, deadline)) return -1;
    }
}

/// One request's TLS connection, as the library reads and writes it, within the connection's time-outs.
class TlsStream : public httplib::Stream {
public:
    TlsStream(SSL* ssl, int socket, Moment deadline) : _ssl(ssl), _socket(socket), _deadline(deadline) {}

    bool is_readable() const override { return SSL_pending(_ssl) > 0 || Await(_socket, POLLIN, _deadline); }
    bool is_writable() const override { return Await(_socket, POLLOUT, _deadline); }

    ssize_t read(char* bytes, size_t count) override {
        const int most = static_cast<int>(std::min<size_t>(count, INT_MAX));
        return Retrying(_ssl, _socket, _deadline, [&] { return SSL_read(_ssl, bytes, most); });
    }

    ssize_t write(const char* bytes, size_t count) override {
        const int most = static_cast<int>(std::min<size_t>(count, INT_MAX));
        return Retrying(_ssl, _socket, _deadline, [&] { return SSL_write(_ssl, bytes, most); });
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = kLoopback;
        port = 0;
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = kLoopback;
        port = 0;
    }

    socket_t socket() const override { return _socket; }

private:
    SSL* _ssl;
    int _socket;
    Moment _deadline;
};

std::string AddressOf(const sockaddr_storage& peer) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    const void* address = peer.ss_family == AF_INET6
                              ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr)
                              : static_cast<const void*>(&reinterpret_cast<const sockaddr_in&>(peer).sin_addr);
    return inet_ntop(peer.ss_family, address, text.data(), text.size()) ? text.data() : "";
}

/// Takes connections on one thread, which holds each until its first bytes come: a connection that says nothing
/// ties up nothing but its socket, and is closed once it has been silent too long. One that speaks gets a thread of
/// its own for its handshake and its one request, within time-outs, so that a slow one holds up no other.
class GuardedServer : public httplib::SSLServer {
public:
    using SSLServer::SSLServer;

    [[noreturn]] void Run() {
        // A burst of connections waits in the system's queue rather than being turned away, and each wake takes all.
        ::listen(svr_sock_, SOMAXCONN);
        signal(SIGPIPE, SIG_IGN);  // An answer to a peer that has gone fails as a write, and the server goes on.
        fcntl(svr_sock_, F_SETFL, fcntl(svr_sock_, F_GETFL) | O_NONBLOCK);
        for (;;) {
            std::vector<pollfd> watched = Watched();
            if (poll(watched.data(), watched.size(), kPollMilliseconds) <= 0) continue;
            if (watched[0].revents & POLLIN) AcceptWaiting();
            for (size_t index = 1; index < watched.size(); ++index) {
                if (watched[index].revents != 0) Wake(watched[index].fd);
            }
        }
    }

private:
    static constexpr int kPollMilliseconds = 100;

    /// A connection that has not yet shown itself to speak TLS: silent, or at work on its handshake.
    struct Unproven {
        int socket;
        std::string address;
        Moment since;
        bool isAtWork = false;
    };

    /// The listening socket first, then the silent connections if a thread is free for one that speaks. Closes those
    /// that have been silent too long.
    std::vector<pollfd> Watched() {
        const std::lock_guard lock(_turn);
        const Moment stale = Now() - kLongestSilence;
        for (auto each = _unproven.begin(); each != _unproven.end();) {
            each = !each->isAtWork && each->since < stale ? PushOut(each) : std::next(each);
        }
        std::vector<pollfd> watched{{.fd = svr_sock_, .events = POLLIN, .revents = 0}};
        if (_atWork >= kMostAtWork) return watched;
        for (const Unproven& each : _unproven) {
            if (!each.isAtWork) watched.push_back({.fd = each.socket, .events = POLLIN, .revents = 0});
        }
        return watched;
    }

    void AcceptWaiting() {
        for (bool isTaken = true; isTaken;) isTaken = AcceptOne();
    }

    /// False once none is waiting.
    bool AcceptOne() {
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        const int socket = accept4(svr_sock_, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        const std::lock_guard lock(_turn);
        if (socket < 0) {
            // Out of descriptors: the oldest unproven connection makes room.
            if ((errno == EMFILE || errno == ENFILE) && !_unproven.empty()) PushOut(_unproven.begin());
            return false;
        }
        const int yes = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        const std::string address = AddressOf(peer);
        const auto isFromThere = [&](const Unproven& each) { return each.address == address; };
        if (std::ranges::count_if(_unproven, isFromThere) >= kMostForOneAddress || _connections >= kMostConnections) {
            const auto oldest =
                _connections >= kMostConnections ? _unproven.begin() : std::ranges::find_if(_unproven, isFromThere);
            if (oldest == _unproven.end()) {
                close(socket);
                return true;
            }
            PushOut(oldest);
        }
        ++_connections;
        _unproven.push_back({socket, address, Now()});
        return true;
    }

    /// With the turn held. A silent connection is closed at once; one at work on its handshake is cut off, and its
    /// thread closes it.
    std::deque<Unproven>::iterator PushOut(std::deque<Unproven>::iterator unproven) {
        if (unproven->isAtWork) {
            shutdown(unproven->socket, SHUT_RDWR);
        } else {
            close(unproven->socket);
            --_connections;
        }
        return _unproven.erase(unproven);
    }

    /// It has spoken, or hung up.
    void Wake(int socket) {
        {
            const std::lock_guard lock(_turn);
            const auto found = std::ranges::find_if(
                _unproven, [&](const Unproven& each) { return each.socket == socket && !each.isAtWork; });
            if (found == _unproven.end() || _atWork >= kMostAtWork) return;
            found->isAtWork = true;
            ++_atWork;
        }
        std::thread([this, socket] { ServeOne(socket); }).detach();
    }

    void ServeOne(int socket) {
        SSL* ssl = SSL_new(ssl_context());
        const bool isProven = ssl && SSL_set_fd(ssl, socket) == 1 &&
                              Retrying(ssl, socket, Now() + kLongestSilence, [ssl] { return SSL_accept(ssl); }) > 0;
        {
            // Off the list before the socket is closed, so that nothing else ever touches its number.
            const std::lock_guard lock(_turn);
            const auto found = std::ranges::find_if(
                _unproven, [&](const Unproven& each) { return each.socket == socket && each.isAtWork; });
            if (found != _unproven.end()) _unproven.erase(found);
        }
        if (isProven) {
            TlsStream stream(ssl, socket, Now() + kLongestConnection);
            bool closed = false;
            process_request(stream, true, closed, [ssl](httplib::Request& request) { request.ssl = ssl; });
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
        close(socket);
        const std::lock_guard lock(_turn);
        --_atWork;
        --_connections;
    }

    std::mutex _turn;
    /// Oldest first.
    std::deque<Unproven> _unproven;
    /// All that are open, proven or not.
    size_t _connections = 0;
    int _atWork = 0;
};

int Bind(httplib::Server& server, int port) {
    // By default the library would share a port with another server that has it.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const int bound = port == 0 ? server.bind_to_any_port(kLoopback) : server.bind_to_port(kLoopback, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on port {}", port));
    return bound;
}

/// The id only picks what the player is shown; it proves nothing, and an id too long to be a player's is nobody's.
Reader ReaderOf(Database& database, std::string player) {
    constexpr size_t kLongestId = 64;
    if (player.size() > kLongestId) player.clear();
    if (player.empty()) return {};
    const Json known = database.QueryOne("SELECT level FROM players WHERE user = ?1", {player});
    return {.player = player, .level = known.IsNull() ? std::nullopt : std::optional(known.At("level").AsInteger())};
}

}  // namespace

DateTime SystemNow() {
    return DateTime::FromUnixMilliseconds(Clock::UnixMilliseconds());
}

void Serve(const std::filesystem::path& home, int port, TimeSpan ahead) {
    EnsureCertificate(home / "cert.pem", home / "key.pem");
    Database database(home / "server.db");
    GuardedServer server((home / "cert.pem").c_str(), (home / "key.pem").c_str());
    if (!server.is_valid())
        throw std::runtime_error(fmt::format("Cannot use cert.pem and key.pem in {}", home.string()));

    // Every answer says what time it is here, so that a game whose calendar is wrong still signs its requests with a
    // time that the server takes.
    server.set_post_routing_handler([&](const httplib::Request&, httplib::Response& response) {
        response.set_header("Date", HttpDate(SystemNow() + ahead));
    });
    server.Post("/api/.*", [&](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& reader) {
        const std::optional<std::string> form = ReadForm(request, reader);
        Respond(response, kJson, [&] {
            if (!form) throw Refusal("The body is no form, or too long");
            return Answer(database, SystemNow() + ahead, request.path, *form,
                          request.get_header_value(ConnectionSettings::SECRET_NAME),
                          {.signature = request.get_header_value(ConnectionSettings::PROOF_NAME),
                           .time = request.get_header_value(ConnectionSettings::PROOF_TIME_NAME),
                           .nonce = request.get_header_value(ConnectionSettings::PROOF_NONCE_NAME)});
        });
    });
    server.Get(R"(/remote_config\.json)", [&](const httplib::Request& request, httplib::Response& response) {
        Respond(response, kJson, [&] {
            return RemoteDocument(SystemNow() + ahead, ReaderOf(database, request.get_param_value("player"))).Text();
        });
    });
    server.Get(R"(/(Levels/Levels_[\w-]{0,64}\.txt))",
               [&](const httplib::Request& request, httplib::Response& response) {
                   Respond(response, "application/octet-stream", [&] {
                       const std::optional<std::string> catalogue = ReadFileIfPresent(home / request.matches[1].str());
                       return catalogue ? *catalogue : throw Refusal("There is no such catalogue", Refusal::kNotFound);
                   });
               });

    fmt::print("Listening on localhost:{}\n", Bind(server, port));
    std::fflush(stdout);
    server.Run();
}

}  // namespace redoubt::server
