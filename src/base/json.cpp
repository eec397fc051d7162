/*
 * Holds a JSON value in a variant, with checked access, editing, merging, comparison and writing.
 * The constructors choose the alternative, and the accessors and the comparison rely on that
 * choice being the same for equal integers. A read of the wrong kind ends in `Expected`, which
 * throws. Members sit in a vector, so their order is kept and each lookup through `Find` is a
 * linear search.
 */
#include "base/json.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "base/json_writer.h"

namespace redoubt {
namespace {

// 2 to the 53rd: up to here a double holds every whole number exactly, while one more would
// already be rounded to a neighbour.
constexpr double kLargestExactInteger = 9007199254740992.0;

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(int64_t value) : _value(value) {}
Json::Json(uint64_t value) : _value(value) {
    // Whatever fits is held signed, so 5 is the same alternative from either type and compares
    // equal. An unsigned one inside is thus always above the signed maximum.
    if (std::in_range<int64_t>(value)) _value = static_cast<int64_t>(value);
}
Json::Json(float value) : _value(JsonWriter::Widened(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Members members) : _value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(_value);
}

bool Json::IsBool() const {
    return std::holds_alternative<bool>(_value);
}

bool Json::IsInteger() const {
    return std::holds_alternative<int64_t>(_value) || std::holds_alternative<uint64_t>(_value);
}

bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(_value);
}

bool Json::IsString() const {
    return std::holds_alternative<std::string>(_value);
}

bool Json::IsArray() const {
    return std::holds_alternative<Array>(_value);
}

bool Json::IsObject() const {
    return std::holds_alternative<Members>(_value);
}

void Json::Expected(std::string_view kind) const {
    // Maps and lists are only named, which spares writing out a whole document for a message;
    // other values are quoted up to 40 bytes.
    const std::string found = IsObject() ? "a map" : IsArray() ? "a list" : Text().substr(0, 40);
    throw DataError(fmt::format("expected {}, found {}", kind, found));
}

// The reference points into the variant and dies when this value is assigned another kind or
// destroyed.
template <class T>
const T& Json::Held(std::string_view kind) const {
    const T* held = std::get_if<T>(&_value);
    if (held == nullptr) Expected(kind);
    return *held;
}

bool Json::AsBool() const {
    return Held<bool>("true or false");
}

int64_t Json::AsInteger() const {
    const double* number = std::get_if<double>(&_value);
    // Lets 3.0 through as 3. For 3.5, for NaN and for doubles past the exact range the test fails,
    // and `Held` then throws because the value is a double.
    if (number != nullptr && std::abs(*number) <= kLargestExactInteger && *number == std::trunc(*number)) {
        return static_cast<int64_t>(*number);
    }
    return Held<int64_t>("a whole number");
}

uint64_t Json::AsUnsigned() const {
    // Must come first, as `AsInteger` throws for numbers this large.
    if (const auto* large = std::get_if<uint64_t>(&_value)) return *large;
    if (AsInteger() < 0) Expected("a number that is not negative");
    return static_cast<uint64_t>(AsInteger());
}

double Json::AsNumber() const {
    if (const auto* integer = std::get_if<int64_t>(&_value)) return static_cast<double>(*integer);
    if (const auto* large = std::get_if<uint64_t>(&_value)) return static_cast<double>(*large);
    return Held<double>("a number");
}

const std::string& Json::AsString() const {
    return Held<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return Held<Array>("a list");
}

Json::Array& Json::AsArray() {
    // Casting const away is allowed because this object is not const; the check of the kind stays
    // in one place.
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Members& Json::AsObject() const {
    return Held<Members>("a map");
}

Json::Members& Json::AsObject() {
    return const_cast<Members&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view key) const {
    const auto* members = std::get_if<Members>(&_value);
    if (members == nullptr) return nullptr;
    // From the end: where parsed text repeats a key, the last one counts.
    const auto found = std::find_if(members->rbegin(), members->rend(), [&](const auto& m) { return m.first == key; });
    return found != members->rend() ? &found->second : nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::At(std::string_view key) const {
    const Json* member = Find(key);
    if (member == nullptr) throw DataError(fmt::format("\"{}\" is missing", key));
    return *member;
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) _value = Members{};
    // On a value that is neither null nor an object `Find` gives null, and `AsObject` below
    // throws. The returned reference holds only until members are added or removed.
    if (Json* member = Find(key)) return *member = std::move(value);
    return AsObject().emplace_back(key, std::move(value)).second;
}

Json Json::Take(std::string_view key) {
    Json* member = Find(key);
    if (member == nullptr) return {};
    Json taken = std::move(*member);
    // Removes every member of that name, or an earlier repeat would come to light once the last is
    // gone. The value is moved out before, since this destroys it.
    std::erase_if(AsObject(), [&](const auto& each) { return each.first == key; });
    return taken;
}

void Json::Merge(Json over) {
    // A null in `over` also replaces what was there; it does not remove the member. Lists are
    // replaced whole, not joined.
    if (!IsObject() || !over.IsObject()) {
        *this = std::move(over);
        return;
    }
    // {"a":1,"b":{"c":2}} under {"b":{"d":3}} becomes {"a":1,"b":{"c":2,"d":3}}. Known keys keep
    // their place and new ones go to the end.
    for (auto& [key, value] : over.AsObject()) {
        if (Json* member = Find(key)) {
            member->Merge(std::move(value));
        } else {
            AsObject().emplace_back(std::move(key), std::move(value));
        }
    }
}

bool Json::operator==(const Json& other) const {
    // An integer and a double are different alternatives, which the variant would call unequal; as
    // doubles, 1 equals 1.0. Two integers skip this and are compared in all their 64 bits.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsNumber() == other.AsNumber();
    // Lists compare item by item through this same operator, so the rules for numbers and objects
    // hold at every depth.
    if (!IsObject() || !other.IsObject()) return _value == other._value;
    return AsObject().size() == other.AsObject().size() && std::ranges::all_of(AsObject(), [&](const auto& member) {
               const Json* twin = other.Find(member.first);
               return twin != nullptr && *twin == member.second;
           });
}

std::string Json::Text() const {
    std::string text;
    JsonWriter(text).Document(*this);
    return text;
}

// Calls itself for each nested value, so the stack grows with the depth of the document.
void Json::WriteTo(JsonWriter& out) const {
    if (const auto* members = std::get_if<Members>(&_value)) {
        out.BeginObject();
        for (const auto& [key, value] : *members) {
            out.Key(key);
            value.WriteTo(out);
        }
        out.EndObject();
    } else if (const auto* items = std::get_if<Array>(&_value)) {
        out.BeginArray();
        for (const Json& item : *items) item.WriteTo(out);
        out.EndArray();
    } else if (const auto* text = std::get_if<std::string>(&_value)) {
        out.Text(*text);
    } else if (const auto* integer = std::get_if<int64_t>(&_value)) {
        out.Integer(*integer);
    } else if (const auto* large = std::get_if<uint64_t>(&_value)) {
        out.Unsigned(*large);
    } else if (const auto* number = std::get_if<double>(&_value)) {
        out.Number(*number);
    } else if (IsNull()) {
        out.Null();
    } else {
        // Bool is the one alternative left here, so `AsBool` cannot throw.
        out.Bool(AsBool());
    }
}

}  // namespace redoubt
