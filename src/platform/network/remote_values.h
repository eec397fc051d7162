#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/ref.h"

/// The remote-configuration service: one JSON object from the file or URL of the setting `remote_config`, laid over
/// the game's defaults. Every value is held as text, so the document may give a number or a nested document either
/// bare or in quotes.
namespace redoubt::RemoteValues {

void SetDefault(std::string_view key, std::string_view text);

/// Calls `done` once, in a later frame, with whether a document came. With no source set, none does. A server is told
/// the player's id, so that it may answer each player as its calendar and its tests place them.
void Fetch(Owner owner, std::string_view player, std::function<void(bool fetched)> done);
/// Makes the last fetched document the one that is read.
void Activate();
/// For developers: lays a value over all others until the game is closed.
void Override(std::string_view key, std::string_view text);
/// As the game closes: nothing that was fetched, activated, laid over or given as a default is left for a game booted
/// after it in the same process.
void Forget();

/// The activated value, else the default, else empty.
std::string Text(std::string_view key);
/// True for "1", "true", "t", "yes", "y" and "on" in any case, false for their opposites. These three pass over an
/// activated value that is not of their form, and answer false or 0 when the default is not either.
bool Flag(std::string_view key);
int64_t Integer(std::string_view key);
double Number(std::string_view key);

}  // namespace redoubt::RemoteValues
