#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/fields.h"
#include "state/json/json_reader.h"

namespace redoubt {

/// What every operation of `JsonConverter` throws for a text that is malformed or of the wrong shape.
using JsonException = DataError;

/// Written as [-][days.]hours:minutes[:seconds[.fraction]].
DECLARE_CODEC(TimeSpan);

/// Records to JSON text and back, in the form of the save file.
namespace JsonConverter {

/// Writes the form of `Serialize` as it goes.
class CompactWriter : public JsonWriter {
public:
    using JsonWriter::JsonWriter;

protected:
    void AppendQuoted(std::string& out, std::string_view text) override;
    void AppendFraction(std::string& out, double number) override;
};

/// Compact and pure ASCII, with fractions cut to the seven digits that a float has.
std::string Serialize(const Json& json);

/// The same as `Serialize(ToJson(record))`, written straight from the record.
template <class T>
std::string SerializeObject(const T& record) {
    std::string text;
    CompactWriter out(text);
    WriteJson(out, record);
    return text;
}

template <class T = Json>
T DeserializeObject(std::string_view json) {
    return FromJson<T>(Json::Parse(json));
}

/// Both give the same JSON with its letters unescaped: indented, or without any white space.
std::string Prettify(std::string_view json);
std::string Strip(std::string_view json);

/// Turns each \uXXXX into its character.
std::string UnescapeUnicodeChars(std::string_view json);

inline JsonReader Reader(std::string_view json) {
    return JsonReader(json);
}

}  // namespace JsonConverter
}  // namespace redoubt
