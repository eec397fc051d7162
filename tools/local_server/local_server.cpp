/*
 * Runs a redoubt-server as a child process and sends requests to it. Start writes the settings
 * into the home folder, forks, and waits on a pipe for the server's first line of output, which
 * ends with the address to use. It leaves the child's process id in the same folder, where Stop
 * finds it, and Start itself calls Stop first. Call turns the callback of the HTTP layer into a
 * plain blocking call.
 */
#include "tools/local_server/local_server.h"

#include <csignal>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/cipher.h"
#include "base/files.h"
#include "base/format.h"
#include "base/strings.h"
#include "engine/assets/data.h"
#include "engine/scene/time.h"
#include "online/requests/connection_utils.h"
#include "online/requests/request_handler.h"
#include "platform/network/http.h"

namespace redoubt::LocalServer {
namespace {

constexpr const char* kProcessFile = "process";

constexpr const char* kSettingsFile = "settings.json";

[[noreturn]] void BecomeServer(const std::filesystem::path& home, int output) {
    // The kernel now kills this child when its parent dies, and the setting outlasts execl.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copy made by dup2 has no close-on-exec flag, so standard output stays open in the server
    // while both original pipe ends close.
    dup2(output, STDOUT_FILENO);
    const std::filesystem::path program = Data::ProgramFolder() / "redoubt-server";
    const std::string now = ToText(Clock::UnixMilliseconds() / 1000);
    const std::filesystem::path settings = home / kSettingsFile;
    execl(program.c_str(), program.c_str(), "--home", home.c_str(), "--port", "0", "--now", now.c_str(), "--settings",
          settings.c_str(), nullptr);
    // Reached only if execl fails. The pipe then closes without a line, which Start sees as an
    // empty greeting, and the exit handlers copied from the parent do not run.
    _exit(EXIT_FAILURE);
}

std::string ReadLine(int input) {
    std::string line;
    // Reads byte by byte up to a line break, the end of the input or an error, so a server that
    // dies early gives an empty line.
    for (char letter = 0; read(input, &letter, 1) == 1 && letter != '\n';) line += letter;
    return line;
}

}  // namespace

Json Start(const std::filesystem::path& home, const Json& settings) {
    Stop(home);
    std::filesystem::create_directories(home);
    WriteFile(home / kSettingsFile, settings.Text());
    int ends[2];
    const pid_t process = pipe2(ends, O_CLOEXEC) == 0 ? fork() : -1;
    if (process < 0) throw std::system_error(errno, std::generic_category(), "Cannot start the server");
    if (process == 0) BecomeServer(home, ends[1]);
    // While the parent held this end too, ReadLine would never see the end of the input if the
    // child died.
    close(ends[1]);
    const std::string greeting = ReadLine(ends[0]);
    close(ends[0]);
    if (greeting.empty()) throw std::runtime_error("The server did not start");

    WriteFile(home / kProcessFile, ToText(process));
    return Json::Members{{"api_host", Split(greeting, ' ').back()}, {"ca_file", (home / "cert.pem").string()}};
}

void Stop(const std::filesystem::path& home) {
    // A missing or unreadable file counts as 0, and then there is nothing to stop.
    const int process = ParseInt(ReadFileIfPresent(home / kProcessFile).value_or("")).value_or(0);
    // An id that an earlier run left behind may be anybody's by now; only a child of ours can be waited for.
    if (process <= 0 || waitpid(process, nullptr, WNOHANG) != 0) return;
    kill(process, SIGKILL);
    // Waits until the process is really gone, so that Start can reuse the home and no zombie
    // remains.
    waitpid(process, nullptr, 0);
}

std::string KeyOfPlayer(const std::string& user) {
    return Md5("the key of " + user) + Md5(user + " signs");
}

Json Call(const std::string& function, const Json& parameters, std::string_view playerKey) {
    JsonDict document;
    document.Read(parameters.Text());
    std::optional<Http::Response> answer;
    Http::Send(RequestHandler::Seal(function, document, playerKey), Owner::Process(),
               [&](const Http::Response& response) { answer = response; });
    while (!answer) Http::Update(1);
    if (!answer->Succeeded()) throw std::runtime_error(fmt::format("{}: {} {}", function, answer->error, answer->body));
    return Json::Parse(ConnectionUtils::FX(Json::Parse(answer->body).At("d1").AsString()).value());
}

}  // namespace redoubt::LocalServer
