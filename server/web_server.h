#pragma once

#include <filesystem>

#include "base/date_time.h"

namespace redoubt::server {

/// Serves, over TLS and to this machine only:
///
///     POST /api/SERVICE/FUNCTION/      the game's API
///     GET  /remote_config.json
///     GET  /Levels/Levels_BRANCH.txt   a level catalogue, if HOME/Levels has that file
///
/// Port 0 takes a free one. Once it listens it prints "Listening on localhost:PORT", and runs until the process is
/// ended; a transaction that this cuts short is undone. Its calendar runs `ahead` of the system's.
void Serve(const std::filesystem::path& home, int port, TimeSpan ahead);

DateTime SystemNow();

}  // namespace redoubt::server
