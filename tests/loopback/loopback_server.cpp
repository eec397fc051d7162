/*
 * Serves HTTPS on a thread of its own for as long as the object lives. The constructor makes a
 * self-signed certificate, points the settings at it, binds a port and returns once the server is
 * running, so a request can follow at once. Each GET or POST goes through the given answer
 * function on the server's side.
 */
#include "tests/loopback/loopback_server.h"

// As Debian's library was built: they change the layout of its classes.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <fmt/core.h>
#include <httplib.h>

#include "base/json.h"
#include "platform/settings.h"

namespace redoubt {

struct LoopbackServer::Running {
    explicit Running(const std::filesystem::path& folder)
        : server((folder / "cert.pem").c_str(), (folder / "key.pem").c_str()) {}

    httplib::SSLServer server;
    std::thread thread;
    int port = 0;
};

LoopbackServer::LoopbackServer(const std::filesystem::path& folder, Answer answer) {
    // The folder stands in single quotes, so its path must not contain one. The key gets no
    // passphrase, as nobody is there to type it.
    const std::string makeCertificate = fmt::format(
        "cd '{}' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=localhost "
        "-keyout key.pem -out cert.pem 2>/dev/null",
        folder.string());
    if (std::system(makeCertificate.c_str()) != 0) throw std::runtime_error("Could not make a certificate");
    Settings::Set("ca_file", (folder / "cert.pem").string());

    // The answer is captured by copy because the handler outlives the constructor's parameter. A
    // status it sets wins; otherwise a body gives 200 and no body gives 404.
    const auto handle = [answer](const httplib::Request& request, httplib::Response& response) {
        std::optional<int> status;
        const auto body = answer({request.target, [&](const char* name) { return request.get_header_value(name); },
                                  [&](const char* name) { return request.get_param_value(name); },
                                  [&](const char* name, const std::string& value) { response.set_header(name, value); },
                                  [&](int given) { status = given; }});
        response.status = status.value_or(body ? 200 : 404);
        response.body = body.value_or("");
    };
    _running = std::make_unique<Running>(folder);
    httplib::Server& server = _running->server;
    server.set_keep_alive_max_count(1).Get(".*", handle).Post(".*", handle);
    // Binding comes before the thread starts, so the port is known to Url as soon as the
    // constructor returns.
    _running->port = server.bind_to_any_port("127.0.0.1");
    _running->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // The thread stays in its listening loop until the stop, so joining first would wait forever.
    _running->server.stop();
    _running->thread.join();
}

std::string LoopbackServer::Url(std::string_view path, std::string_view host) const {
    return fmt::format("https://{}:{}{}", host, _running->port, path);
}

}  // namespace redoubt
