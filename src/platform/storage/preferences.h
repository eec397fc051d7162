#pragma once

#include <string>
#include <string_view>

/// Small values that outlive a run but are no part of the player's progress: badges seen, notices shown. Changes reach
/// the disk at the end of the frame. A value read as the other kind counts as absent.
namespace redoubt::Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Reads the data folder's file. A damaged one counts as empty.
void Load();
/// Writes now, if anything has changed. A change that could not be written, as on a full disk, is kept and tried
/// again from two seconds later, and when the game closes.
void Save(bool isClosing = false);

}  // namespace redoubt::Preferences
