#pragma once

#include <memory>
#include <string>
#include <string_view>

// The record as JSON text: what the save file encrypts, and what the cloud holds.
namespace redoubt {

struct GameState;

std::string RecordText(const GameState& state);

/// The record, brought up to this program's format. Throws `DataError` if the text is not one.
std::shared_ptr<GameState> ParseRecord(std::string_view text);

}  // namespace redoubt
