/*
 * Finds and sets values inside a JSON document by pointer. Both entry points split the pointer
 * into steps and walk down with Child, which gives null for a missing place. Reading then yields
 * null, while writing has AddChild make the place.
 */
#include "tools/drive/json_pointer.h"

#include "base/format.h"
#include "base/strings.h"
#include "tools/drive/command.h"

namespace redoubt::drive {
namespace {

std::vector<std::string> Steps(std::string_view pointer) {
    if (!pointer.starts_with('/')) Fail("The pointer \"{}\" does not start with a slash", pointer);
    std::vector<std::string> steps = Split(pointer.substr(1), '/');
    // The order matters: `~01` stands for `~1`, but undoing `~0` first would turn it into a slash.
    for (std::string& step : steps) step = Replace(Replace(step, "~1", "/"), "~0", "~");
    return steps;
}

template <class Value>
Value* Child(Value& parent, const std::string& step) {
    if (!parent.IsArray()) return parent.Find(step);
    const int count = static_cast<int>(parent.AsArray().size());
    // A step that is no number becomes `count`, which is out of range. In a list of three, -1
    // gives index 2, while -4 and 3 give null.
    const int index = ParseInt(step).value_or(count);
    return index >= -count && index < count ? &parent.AsArray()[index < 0 ? index + count : index] : nullptr;
}

Json& AddChild(Json& parent, const std::string& step) {
    if (!parent.IsArray()) {
        parent.Set(step, {});
        return *parent.Find(step);
    }
    // A list grows just at its end: with three items, `3` is the one step accepted here.
    if (ParseInt(step) != std::ssize(parent.AsArray())) Fail("The list has no place {}", step);
    return parent.AsArray().emplace_back();
}

}  // namespace

const Json* FindAt(const Json& document, std::string_view pointer) {
    const Json* value = &document;
    for (const std::string& step : Steps(pointer)) value = value ? Child(*value, step) : nullptr;
    return value;
}

void SetAt(Json& document, std::string_view pointer, Json value) {
    Json* place = &document;
    for (const std::string& step : Steps(pointer)) {
        Json* child = Child(*place, step);
        place = child ? child : &AddChild(*place, step);
    }
    *place = std::move(value);
}

}  // namespace redoubt::drive
