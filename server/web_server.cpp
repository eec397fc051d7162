#include "server/web_server.h"

#include <array>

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
    httplib::SSLServer server((home / "cert.pem").c_str(), (home / "key.pem").c_str());
    if (!server.is_valid())
        throw std::runtime_error(fmt::format("Cannot use cert.pem and key.pem in {}", home.string()));
    server.set_keep_alive_max_count(1);  // An idle connection would hold one of the few threads.
    server.set_tcp_nodelay(true);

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
    server.listen_after_bind();
}

}  // namespace redoubt::server
