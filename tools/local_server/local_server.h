#pragma once

#include <filesystem>

#include "base/json.h"

/// A `redoubt-server` of its own for a journey or a test. It runs on the game's calendar and ends with this process,
/// which a driver's restart does not end.
namespace redoubt::LocalServer {

/// Starts it on a free port, in place of one that runs on that home, and answers the settings that lead a game to it.
Json Start(const std::filesystem::path& home);
void Stop(const std::filesystem::path& home);

/// Calls one function as some other game would, with its parameters as an object, and waits for the payload. Throws
/// unless the server answers.
Json Call(const std::string& function, const Json& parameters);

}  // namespace redoubt::LocalServer
