/*
 * Reads the command line, loads the settings and hands over to Serve with a home directory, a port
 * and a clock offset. Exceptions that reach main end as one line on stderr and an exit code.
 */
#include <fmt/core.h>
#include <sys/stat.h>

#include "base/command_line.h"
#include "platform/settings.h"
#include "server/web_server.h"

namespace redoubt::server {
namespace {

constexpr int kDefaultPort = 47443;
constexpr int kHighestPort = 65535;

std::filesystem::path DefaultHome() {
    const auto variable = [](const char* name) {
        // A path cannot be built from the null that getenv gives for an unset variable, so unset
        // and empty count alike.
        return std::filesystem::path(std::getenv(name) ? std::getenv(name) : "");
    };
    const std::filesystem::path data = variable("XDG_DATA_HOME");
    return (data.empty() ? variable("HOME") / ".local/share" : data) / "redoubt-server";
}

void Run(const std::vector<std::string>& arguments) {
    std::filesystem::path home = DefaultHome();
    int port = kDefaultPort;
    std::vector<std::filesystem::path> settings;
    uint64_t now = 0;
    CommandLine commandLine("redoubt-server", "Stands in for the game's backend, for play on this machine.");
    commandLine.Option("--home", "DIR", home, "Where its database and certificate are kept");
    // The help text takes the port before Parse can overwrite it, so it shows the default.
    commandLine.Option("--port", "N", port, fmt::format("The port on loopback ({}); 0 takes a free one", port));
    commandLine.Option("--settings", "FILE", settings, "Laid over config/settings.json");
    commandLine.Option("--now", "SECONDS", now, "Starts its calendar at that Unix time, for tests");
    commandLine.Parse(arguments);

    if (port < 0 || port > kHighestPort) throw StartError(fmt::format("--port: expected 0 to {}", kHighestPort));
    Settings::Reset();
    for (const std::filesystem::path& file : settings) Settings::Overlay(file);
    // It affects only files created later, so it comes before Serve: a file asked for as 0666
    // becomes 0600.
    umask(S_IRWXG | S_IRWXO);  // The key and the players' ids are nobody else's business.
    // Passed as a distance from the system clock: 1000 given when the clock says 400 makes +600.
    // Zero means no shift.
    Serve(home, port, now == 0 ? TimeSpan() : DateTime::FromUnixSeconds(static_cast<int64_t>(now)) - SystemNow());
}

}  // namespace
}  // namespace redoubt::server

int main(int argc, char** argv) {
    try {
        redoubt::server::Run({argv, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "redoubt-server: {}\n", error.what());
        return redoubt::CommandLine::kBadUse;
    }
}
