/*
 * Fills a list from a token stream, writes it back as JSON text and reads its rows as plain types.
 * Reading and writing recurse through JsonValue, which comes back here for a nested array. Most
 * getters put a zero value in place of a row of another kind, while the date getter throws.
 */
#include "state/json/json_list.h"

#include "state/json/json_reader.h"

namespace redoubt {

bool JsonList::Read(std::string_view text) {
    JsonReader reader(text);
    return reader.Read() && Read(reader);
}

bool JsonList::Read(JsonReader& reader) {
    if (reader.Token() != JsonToken::ArrayStart) return false;
    // A nested value is consumed up to its own closing token, so an ArrayEnd seen here closes this
    // array. Rows added before a failure stay in the list.
    while (reader.Read()) {
        if (reader.Token() == JsonToken::ArrayEnd) return true;
        std::optional<JsonValue> value = JsonValue::Read(reader);
        if (!value) return false;
        Add(*std::move(value));
    }
    return false;
}

void JsonList::Write(std::string& out) const {
    out += '[';
    for (const JsonValue& value : _list) {
        if (&value != &_list.front()) out += ',';
        value.Write(out, JsonValue::kFloatFormat);
    }
    out += ']';
}

std::string JsonList::ToString() const {
    std::string text;
    Write(text);
    return text;
}

int JsonList::GetInt(int row) const {
    const int64_t integer = GetObject(row).Integer().value_or(0);
    // 3000000000 does not fit an int and reads as 0, not as its low bits.
    return std::in_range<int>(integer) ? static_cast<int>(integer) : 0;
}

float JsonList::GetFloat(int row) const {
    return static_cast<float>(GetObject(row).Fraction().value_or(0));
}

std::string JsonList::GetString(int row) const {
    return GetObject(row).Text().value_or("");
}

bool JsonList::GetBool(int row) const {
    return GetObject(row).Bool().value_or(false);
}

DateTime JsonList::GetDateTime(int row) const {
    const std::optional<DateTime> date = GetObject(row).Date();
    if (!date) throw DataError("expected a date");
    return *date;
}

Color JsonList::GetColor(int row) const {
    return GetObject(row).Colour().value_or(Color{0, 0, 0, 0});
}

}  // namespace redoubt
