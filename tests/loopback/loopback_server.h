#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace redoubt {

/// A TLS server on a free loopback port, whose certificate the game is told to trust. It needs the settings open.
class LoopbackServer {
public:
    struct Request {
        /// As it was sent, with its escapes.
        std::string target;
        std::function<std::string(const char*)> header;
        std::function<std::string(const char*)> parameter;
        /// Adds a header to the answer.
        std::function<void(const char*, const std::string&)> answerHeader;
        /// Answers with this status, whatever the body.
        std::function<void(int)> answerStatus;
    };
    /// Gives the body, or nothing for "not found". It runs on the server's thread.
    using Answer = std::function<std::optional<std::string>(const Request&)>;

    /// The certificate is kept in the folder.
    LoopbackServer(const std::filesystem::path& folder, Answer answer);
    ~LoopbackServer();

    /// The certificate is for "localhost".
    std::string Url(std::string_view path = "", std::string_view host = "localhost") const;

private:
    struct Running;
    std::unique_ptr<Running> _running;
};

}  // namespace redoubt
