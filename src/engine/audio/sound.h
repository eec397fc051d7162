#pragma once

#include <string>
#include <string_view>

#include "base/fields.h"

namespace redoubt {

/// A sound of data/sounds by its name, or none. As a field it refuses a name that no recipe has.
class Sound {
public:
    Sound() = default;
    Sound(std::string name) : _name(std::move(name)) {}
    Sound(std::string_view name) : _name(name) {}
    Sound(const char* name) : _name(name) {}

    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const Sound&) const = default;
    const std::string& Name() const { return _name; }

    /// The path of its compiled file; empty if there is no such sound.
    const std::string& File() const;

    void Read(const Json& json, const Reading& reading);
    Json Write() const { return _name; }

private:
    std::string _name;
};

}  // namespace redoubt
