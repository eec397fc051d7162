#include "engine/audio/sound.h"

#include <unordered_map>

#include <fmt/core.h>

#include "engine/assets/data.h"

namespace redoubt {

const std::string& Sound::File() const {
    static auto& files = *new std::unordered_map<std::string, std::string>;
    const auto [entry, isNew] = files.try_emplace(_name);
    if (isNew) {
        // Without links, so that all the names of one sound give one file.
        if (const auto file = Data::FindFile("sounds/" + _name + ".wav")) entry->second = canonical(*file);
    }
    return entry->second;
}

void Sound::Read(const Json& json, const Reading&) {
    _name = json.AsString();
    if (*this && File().empty()) throw DataError(fmt::format("there is no sound \"{}\"", _name));
}

}  // namespace redoubt
