/*
 * Moves values between `Json` and typed members. For a described record, its codec collects a
 * `Fields`, which holds a name, an untyped pointer and a table of functions for each member;
 * reading and writing go through that table back into the codecs, so nested records recurse. The
 * pointers refer into the record itself, so a `Fields` must not outlive it. The rest are the
 * codecs of the basic types and the helpers that the templates in the header share. Input that
 * does not fit is reported by throwing `DataError`.
 */
#include "base/fields.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace redoubt {
namespace {

// The whole text must be the number: "12" counts, while "", " 12", "12a" and a value too large for
// `Number` give nothing, and the caller then treats the document as an ordinary one.
template <class Number>
std::optional<Number> NumberInText(const Json& json) {
    if (!json.IsString()) return std::nullopt;
    const std::string& text = json.AsString();
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

template <class Vector>
Fields AxesOf(Vector& vector) {
    constexpr std::string_view kAxes = "xyz";
    Fields axes;
    for (int axis = 0; axis < Vector::length(); ++axis) axes.Add(kAxes.substr(axis, 1), vector[axis]);
    return axes;
}

// The three forms differ in what they leave alone: an object changes just the axes it mentions,
// while a number or a list sets them all. A list must have exactly one item per axis, and it is
// read in full before the vector is touched.
template <class Vector>
void ReadVector(Vector& vector, const Json& json, const Reading& reading) {
    if (json.IsNumber()) {
        vector = Vector(FromJson<float>(json));
    } else if (json.IsArray()) {
        const auto components = FromJson<std::array<float, Vector::length()>>(json);
        for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = components.at(axis);
    } else {
        AxesOf(vector).Read(json, reading);
    }
}

}  // namespace

// `names` is the macro's argument text, so it must hold a name for each listed field, in the same
// order. "_cash, Cards" gives "cash", then "Cards". The names are views into that text, which has
// to outlive the `Fields`; a string literal does.
void Fields::AddListed(std::string_view names, std::span<const Field> listed) {
    _fields.reserve(_fields.size() + listed.size());
    for (Field field : listed) {
        while (names.front() == ',' || names.front() == ' ' || names.front() == '_') names.remove_prefix(1);
        field.name = names.substr(0, names.find(','));
        names.remove_prefix(field.name.size());
        _fields.push_back(field);
    }
}

void Fields::Read(const Json& json, const Reading& reading) const {
    for (const auto& member : json.AsObject()) {
        ReadingField(member.first, [&] {
            const auto field = std::ranges::find(_fields, member.first, &Field::name);
            if (field != _fields.end()) {
                field->type->read(field->member, member.second, reading);
            } else if (reading.strict) {
                std::string known;
                for (const Field& each : _fields) known += fmt::format(" {}", each.name);
                throw DataError("unknown field; there are:" + known);
            }
        });
    }
    // Runs after the mentioned fields have been read, and concerns just those types whose codec
    // has a `ReadAbsent`. Other absent fields keep their value.
    for (const Field& field : _fields) {
        if (field.type->readAbsent == nullptr || json.Find(field.name) != nullptr) continue;
        ReadingField(field.name, [&] { field.type->readAbsent(field.member, field.name, reading); });
    }
}

Json Fields::Write() const {
    Json::Members members;
    members.reserve(_fields.size());
    for (const Field& field : _fields) members.emplace_back(field.name, field.type->write(field.member));
    return members;
}

// Must give the same names and order as `Write`, since callers may use either for the same record.
void Fields::WriteText(JsonWriter& out) const {
    out.BeginObject();
    for (const Field& field : _fields) {
        out.Key(field.name);
        field.type->writeText(out, field.member);
    }
    out.EndObject();
}

int64_t detail::ReadInteger(const Json& json, int64_t lowest, int64_t highest) {
    const std::optional<int64_t> inText = NumberInText<int64_t>(json);
    const int64_t integer = inText ? *inText : json.AsInteger();
    // Checked before the caller narrows the result: 300 for a `uint8_t` is refused here, where the
    // cast would make it 44.
    if (integer < lowest || integer > highest) throw DataError(fmt::format("{} is out of range", integer));
    return integer;
}

double detail::ReadNumber(const Json& json) {
    const std::optional<double> inText = NumberInText<double>(json);
    return inText ? *inText : json.AsNumber();
}

int detail::ReadEnumerator(const Json& json, const EnumTable& table, const Reading& reading) {
    // A number, or a text that is wholly a number such as "3", is taken as the value itself and
    // not looked up among the names.
    if (!json.IsString() || NumberInText<int>(json)) return FromJson<int>(json, reading);
    if (const std::optional<int> value = table.Parse(json.AsString())) return *value;
    std::string known;
    for (const auto& entry : table.entries) known += fmt::format(" {}", entry.first);
    throw DataError(fmt::format("\"{:.40}\" is none of:{}", json.AsString(), known));
}

// The untyped target and callback let lists and arrays of every item type share this loop. Items
// must be visited in ascending order, because the vector codec ignores the index and appends.
void detail::ReadItems(const Json& json, void* target, void (*readItem)(void*, size_t, const Json&, const Reading&),
                       const Reading& reading) {
    const Json::Array& items = json.AsArray();
    for (size_t index = 0; index < items.size(); ++index) {
        ReadingField(std::to_string(index), [&] { readItem(target, index, items[index], reading); });
    }
}

void Codec<bool>::Read(bool& value, const Json& json, const Reading&) {
    value = json.AsBool();
}

Json Codec<bool>::Write(const bool& value) {
    return value;
}

void Codec<bool>::WriteText(JsonWriter& out, const bool& value) {
    out.Bool(value);
}

// Has its own codec because the one for integers goes through `int64_t`, which cannot hold values
// above 2^63 - 1.
void Codec<uint64_t>::Read(uint64_t& value, const Json& json, const Reading&) {
    const std::optional<uint64_t> inText = NumberInText<uint64_t>(json);
    value = inText ? *inText : json.AsUnsigned();
}

Json Codec<uint64_t>::Write(const uint64_t& value) {
    return value;
}

void Codec<uint64_t>::WriteText(JsonWriter& out, const uint64_t& value) {
    out.Unsigned(value);
}

// Numbers and booleans are accepted as text too. Maps with integer keys depend on this, as
// `NameOfKey` turns the key into its text by reading its `Json` as a string.
void Codec<std::string>::Read(std::string& value, const Json& json, const Reading&) {
    value = json.IsNumber() || json.IsBool() ? json.Text() : json.AsString();
}

Json Codec<std::string>::Write(const std::string& value) {
    return value;
}

void Codec<std::string>::WriteText(JsonWriter& out, const std::string& value) {
    out.Text(value);
}

void Codec<Json>::Read(Json& value, const Json& json, const Reading&) {
    value = json;
}

Json Codec<Json>::Write(const Json& value) {
    return value;
}

void Codec<Json>::WriteText(JsonWriter& out, const Json& value) {
    out.Document(value);
}

void Codec<Color>::Read(Color& value, const Json& json, const Reading&) {
    const std::optional<Color> color = Color::Parse(json.AsString());
    // Thrown before the assignment, so a bad text leaves the old colour in place.
    if (!color) throw DataError(fmt::format("\"{}\" is not a colour", json.AsString()));
    value = *color;
}

Json Codec<Color>::Write(const Color& value) {
    return value.Hex();
}

void Codec<Vec2>::Read(Vec2& value, const Json& json, const Reading& reading) {
    ReadVector(value, json, reading);
}

// The keys must match the axis names in `AxesOf`, or a written vector could not be read back.
Json Codec<Vec2>::Write(const Vec2& value) {
    return Json::Members{{"x", value.x}, {"y", value.y}};
}

void Codec<Vec3>::Read(Vec3& value, const Json& json, const Reading& reading) {
    ReadVector(value, json, reading);
}

Json Codec<Vec3>::Write(const Vec3& value) {
    return Json::Members{{"x", value.x}, {"y", value.y}, {"z", value.z}};
}

}  // namespace redoubt
