#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/purchases/custom_app_store.h"

namespace redoubt {

class Json;

/// Why the game cannot start as it was asked to, in one line for the person who asked.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What differs between builds and installations: the version, the store, keys, hosts and links. config/settings.json
/// names every setting and gives its development value, so a new setting is one more line there. Reading a key that is
/// not in it throws.
namespace Settings {

/// Goes back to config/settings.json alone, which is also what is read when nothing was loaded.
void Reset();
/// Both throw `StartError` on an unknown key or a value of the wrong form. A relative path in a file counts from that
/// file's folder.
void Overlay(const std::filesystem::path& file);
void Set(std::string_view key, const Json& value);

std::string Text(std::string_view key);
bool Flag(std::string_view key);
int Integer(std::string_view key);
/// The bytes of a key that is written in hexadecimal.
std::string Bytes(std::string_view key);

/// The shop named by `store`, which must be one that the game knows.
CustomAppStore AppStore();

}  // namespace Settings
}  // namespace redoubt
