/*
 * Stores the members of a JSON object in a list of places and looks keys up by walking it. Remove
 * empties a place and notes it in _freedPlaces, and Set fills such a place before it adds a new
 * one, so the noted places are exactly the empty ones and whoever walks the list must skip them.
 * Single-value getters start at ValueOf, which gives a null value for a missing key, and then
 * apply a fallback or throw. List getters go through Rows with a function that converts one row.
 */
#include "state/json/json_dict.h"

#include "state/json/json_reader.h"

namespace redoubt {
namespace {

template <class T>
T ConvertedRow(const JsonList& list, int row) {
    return ConvertGenericObject<T>(list.GetObject(row));
}

[[noreturn]] void ThrowWrongKind(std::string_view key, std::string_view kind) {
    DataError error("expected " + std::string(kind));
    error.Within(key);
    throw error;
}

}  // namespace

bool JsonDict::Read(std::string_view text) {
    if (!text.starts_with('{')) return false;
    JsonReader reader(text);
    return reader.Read() && Read(reader);
}

// The reader must stand on the opening brace, and on success it is left on the closing one. Values
// are set as they are read, so a failure leaves the earlier keys changed.
bool JsonDict::Read(JsonReader& reader) {
    if (reader.Token() != JsonToken::ObjectStart) return false;
    while (reader.Read() && reader.Token() == JsonToken::PropertyName) {
        const std::string name = reader.Value().AsString();
        std::optional<JsonValue> value = reader.Read() ? JsonValue::Read(reader) : std::nullopt;
        if (!value) return false;
        Set(name, *std::move(value));
    }
    return reader.Token() == JsonToken::ObjectEnd;
}

void JsonDict::Write(std::string& out) const {
    out += '{';
    const size_t start = out.size();
    for (const auto& entry : _dict) {
        if (!entry) continue;
        // Compares with the length after the brace, since the first place may be empty and out may
        // hold earlier text.
        if (out.size() > start) out += ',';
        out += '"' + entry->first + "\":";
        entry->second.Write(out, FloatFormatString);
    }
    out += '}';
}

std::string JsonDict::ToString() const {
    std::string text;
    Write(text);
    return text;
}

std::vector<std::string> JsonDict::Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : _dict) {
        if (entry) keys.push_back(entry->first);
    }
    return keys;
}

std::optional<size_t> JsonDict::PlaceOf(std::string_view key) const {
    const auto found = std::ranges::find_if(_dict, [&](const auto& entry) { return entry && entry->first == key; });
    return found != _dict.end() ? std::optional<size_t>(found - _dict.begin()) : std::nullopt;
}

const JsonValue* JsonDict::TryGetValue(std::string_view key) const {
    const std::optional<size_t> place = PlaceOf(key);
    // The pointer leads into _dict, so it must not be kept across a Set or Remove.
    return place ? &_dict[*place]->second : nullptr;
}

const JsonValue& JsonDict::ValueOf(std::string_view key) const {
    // Static, so that the reference returned for a missing key stays valid.
    static const JsonValue kNone;
    const JsonValue* value = TryGetValue(key);
    return value != nullptr ? *value : kNone;
}

bool JsonDict::Remove(std::string_view key) {
    const std::optional<size_t> place = PlaceOf(key);
    if (!place) return false;
    // The place is emptied, not erased, as erasing would shift the later entries and make the
    // noted indices wrong.
    _dict[*place].reset();
    _freedPlaces.push_back(*place);
    return true;
}

void JsonDict::Set(std::string_view key, JsonValue value) {
    if (const std::optional<size_t> place = PlaceOf(key)) {
        _dict[*place]->second = std::move(value);
    } else if (_freedPlaces.empty()) {
        _dict.emplace_back(Entry(key, std::move(value)));
    } else {
        // With a, b and c stored, removing b and setting d gives the order a, d, c. The place
        // freed last is used first.
        _dict[_freedPlaces.back()].emplace(key, std::move(value));
        _freedPlaces.pop_back();
    }
}

void JsonDict::FromDictionary(const OrderedMap<std::string, std::string>& texts) {
    for (const auto& [key, text] : texts) Set(key, text);
}

std::string JsonDict::GetString(std::string_view key, std::string_view fallback) const {
    return ValueOf(key).Text().value_or(std::string(fallback));
}

int JsonDict::GetInt(std::string_view key, int fallback) const {
    return ValueOf(key).ConvertTo<int>().value_or(fallback);
}

int64_t JsonDict::GetLong(std::string_view key) const {
    return ValueOf(key).ConvertTo<int64_t>().value_or(0);
}

uint64_t JsonDict::GetUlong(std::string_view key) const {
    return ValueOf(key).Unsigned().value_or(0);
}

float JsonDict::GetFloat(std::string_view key) const {
    const JsonValue& value = ValueOf(key);
    // A whole number yields no Fraction, so 3 is taken through Integer and 3.5 through Fraction.
    return static_cast<float>(value.Fraction().value_or(static_cast<double>(value.Integer().value_or(0))));
}

double JsonDict::GetDouble(std::string_view key) const {
    const std::optional<double> fraction = ValueOf(key).Fraction();
    // An empty fraction can mean a missing key or a wrong kind; ContainsKey tells them apart, and
    // a missing key reads as zero.
    if (!fraction && ContainsKey(key)) ThrowWrongKind(key, "a number with a fraction");
    return fraction.value_or(0);
}

bool JsonDict::GetBool(std::string_view key, bool fallback) const {
    return ValueOf(key).Bool().value_or(fallback);
}

DateTime JsonDict::GetDateTime(std::string_view key, DateTime fallback) const {
    // A missing key also reads as null, so ContainsKey is needed to let it reach the fallback.
    if (ContainsKey(key) && ValueOf(key).IsNull()) ThrowWrongKind(key, "a date");
    return ValueOf(key).Date().value_or(fallback);
}

Color JsonDict::GetColor(std::string_view key) const {
    return ValueOf(key).Colour().value_or(Color{0, 0, 0, 0});
}

const JsonDict* JsonDict::GetJsonDict(std::string_view key) const {
    const JsonValue& value = ValueOf(key);
    // A missing key passes this test as null and gives a null pointer.
    if (value.Dict() == nullptr && !value.IsNull()) ThrowWrongKind(key, "an object");
    return value.Dict();
}

const JsonList* JsonDict::GetJsonList(std::string_view key) const {
    return ValueOf(key).List();
}

JsonDict::List<int> JsonDict::GetIntList(std::string_view key) const {
    return Rows<int>(key, ConvertedRow<int>);
}

JsonDict::List<float> JsonDict::GetFloatList(std::string_view key) const {
    return Rows<float>(key, ConvertedRow<float>);
}

JsonDict::List<bool> JsonDict::GetBoolList(std::string_view key) const {
    return Rows<bool>(key, ConvertedRow<bool>);
}

JsonDict::List<std::string> JsonDict::GetStringList(std::string_view key) const {
    return Rows<std::string>(key, ConvertedRow<std::string>);
}

JsonDict::List<DateTime> JsonDict::GetDateTimeList(std::string_view key) const {
    // Dates go through the list's own getter instead of ConvertGenericObject.
    return Rows<DateTime>(key, std::mem_fn(&JsonList::GetDateTime));
}

}  // namespace redoubt
