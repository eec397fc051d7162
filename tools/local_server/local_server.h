#pragma once

#include <filesystem>

#include "base/json.h"

/// A `redoubt-server` of its own for a journey or a test. It runs on the game's calendar and ends with this process,
/// which a driver's restart does not end.
namespace redoubt::LocalServer {

/// Starts it on a free port, in place of one that runs on that home, with those of its settings changed, and answers
/// the settings that lead a game to it.
Json Start(const std::filesystem::path& home, const Json& settings = Json::Members{});
void Stop(const std::filesystem::path& home);

/// The private key of a player whom a script names, on every device and in every registration: it follows from their
/// id, as their code does.
std::string KeyOfPlayer(const std::string& user);

/// Calls one function as some other game would, with its parameters as an object, and waits for the payload. Throws
/// unless the server answers. A request that acts for a player who has tied a key needs that player's private key.
Json Call(const std::string& function, const Json& parameters, std::string_view playerKey = {});

}  // namespace redoubt::LocalServer
