/*
 * Holds one JSON value as a scalar, a float or a shared nested document, and reads, writes and
 * converts it. The exact getters go through Scalar, Dict and List, which answer with null when the
 * value is of another kind, so a mismatch gives nothing. The ConvertTo specialisations are more
 * lenient and build on each other: float, int64_t and bool fall back on double, and int narrows
 * int64_t.
 */
#include "state/json/json_value.h"

#include <cmath>

#include "base/format.h"
#include "base/strings.h"
#include "platform/desktop/device.h"
#include "state/json/json_dict.h"
#include "state/json/json_reader.h"
#include "state/json/json_string_writer.h"

namespace redoubt {
namespace {

// Two to the 63rd is exact as a double, whereas the greatest int64_t would round up to it.
constexpr double kInt64Limit = 0x1p63;

template <class Document>
std::optional<JsonValue> ReadNested(JsonReader& reader) {
    // The document is local, so one that fails halfway is dropped and no partly filled value gets
    // out.
    Document document;
    return document.Read(reader) ? std::optional<JsonValue>(std::move(document)) : std::nullopt;
}

template <class Document>
const Document* Nested(const auto& variant) {
    const auto* held = std::get_if<std::shared_ptr<const Document>>(&variant);
    return held != nullptr ? held->get() : nullptr;
}

}  // namespace

JsonValue::JsonValue(Color color) : JsonValue(JsonList::Of(std::vector{color.r, color.g, color.b, color.a})) {}
// Copies of a value share one nested document, which is const so that no copy can change it for
// the others.
JsonValue::JsonValue(JsonDict dict) : _value(std::make_shared<const JsonDict>(std::move(dict))) {}
JsonValue::JsonValue(JsonList list) : _value(std::make_shared<const JsonList>(std::move(list))) {}

std::optional<JsonValue> JsonValue::Read(JsonReader& reader) {
    if (reader.Token() == JsonToken::ObjectStart) return ReadNested<JsonDict>(reader);
    if (reader.Token() == JsonToken::ArrayStart) return ReadNested<JsonList>(reader);
    if (!reader.IsAtScalar()) return std::nullopt;
    JsonValue scalar;
    // A fraction from a text is therefore held as Json and not as float, and is written back
    // without the fixed decimals.
    scalar._value = reader.Value();
    return scalar;
}

// The format applies only to a float held directly in this value; it is not passed on to a nested
// document.
void JsonValue::Write(std::string& out, std::string_view floatFormat) const {
    if (const JsonDict* dict = Dict()) {
        dict->Write(out);
    } else if (const JsonList* list = List()) {
        list->Write(out);
    } else if (const float* single = std::get_if<float>(&_value)) {
        out += Format(floatFormat, *single);
    } else if (Scalar().IsString()) {
        JsonStringWriter::Write(out, Scalar().AsString());
    } else {
        out += Scalar().Text();
    }
}

// A float or nested document yields a shared null, so callers can test the kind without first
// looking at the variant.
const Json& JsonValue::Scalar() const {
    static const Json kNone;
    const Json* scalar = std::get_if<Json>(&_value);
    return scalar != nullptr ? *scalar : kNone;
}

bool JsonValue::IsNull() const {
    // Without the first test a float or a nested document would count as null, because Scalar
    // gives null for them too.
    return std::holds_alternative<Json>(_value) && Scalar().IsNull();
}

std::optional<bool> JsonValue::Bool() const {
    return Scalar().IsBool() ? std::optional(Scalar().AsBool()) : std::nullopt;
}

std::optional<int64_t> JsonValue::Integer() const {
    if (!Scalar().IsInteger()) return std::nullopt;
    // The sign is tested first because AsUnsigned throws for a negative number. An unsigned value
    // of two to the 63rd or more gives nothing.
    const bool fits = Scalar().AsNumber() < 0 || std::in_range<int64_t>(Scalar().AsUnsigned());
    return fits ? std::optional(Scalar().AsInteger()) : std::nullopt;
}

std::optional<uint64_t> JsonValue::Unsigned() const {
    return Scalar().IsInteger() ? std::optional(Scalar().AsUnsigned()) : std::nullopt;
}

std::optional<double> JsonValue::Fraction() const {
    if (const float* single = std::get_if<float>(&_value)) return *single;
    return Scalar().IsNumber() && !Scalar().IsInteger() ? std::optional(Scalar().AsNumber()) : std::nullopt;
}

std::optional<std::string> JsonValue::Text() const {
    return Scalar().IsString() ? std::optional(Scalar().AsString()) : std::nullopt;
}

std::optional<DateTime> JsonValue::Date() const {
    if (!Scalar().IsString()) return std::nullopt;
    return DateTime::Parse(Scalar().AsString()).value_or(Device::LocalNow());
}

std::optional<Color> JsonValue::Colour() const {
    const JsonList* list = List();
    if (list == nullptr || list->Count() != 4) return std::nullopt;
    // GetFloat takes fractions only. A full channel is written as 1.000, not 1, and so reads back
    // as 1.
    return Color{list->GetFloat(0), list->GetFloat(1), list->GetFloat(2), list->GetFloat(3)};
}

const JsonDict* JsonValue::Dict() const {
    return Nested<JsonDict>(_value);
}

const JsonList* JsonValue::List() const {
    return Nested<JsonList>(_value);
}

template <>
std::optional<double> JsonValue::ConvertTo() const {
    if (Scalar().IsNumber()) return Scalar().AsNumber();
    if (Scalar().IsBool()) return Scalar().AsBool() ? 1 : 0;
    // Past the string test only a directly held float can still give a number; null and nested
    // documents give nothing.
    return Scalar().IsString() ? ParseDouble(Scalar().AsString()) : Fraction();
}

template <>
std::optional<float> JsonValue::ConvertTo() const {
    return ConvertTo<double>();
}

template <>
std::optional<int64_t> JsonValue::ConvertTo() const {
    // Integers and texts skip the detour through double, which would lose digits above two to the
    // 53rd.
    if (Scalar().IsInteger()) return Integer();
    if (Scalar().IsString()) return ParseInt64(Scalar().AsString());
    const std::optional<double> number = ConvertTo<double>();
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4. NaN fails the comparison and gives nothing.
    return number && std::abs(*number) < kInt64Limit ? std::optional<int64_t>(std::llrint(*number)) : std::nullopt;
}

template <>
std::optional<int> JsonValue::ConvertTo() const {
    const std::optional<int64_t> wide = ConvertTo<int64_t>();
    return wide && std::in_range<int>(*wide) ? std::optional<int>(*wide) : std::nullopt;
}

template <>
std::optional<bool> JsonValue::ConvertTo() const {
    // Numbers are true unless zero, but a text must be the word itself: " True " is true, while
    // "1" gives nothing.
    if (!Scalar().IsString()) {
        const std::optional<double> number = ConvertTo<double>();
        return number ? std::optional(*number != 0) : std::nullopt;
    }
    const std::string word = ToLower(Trim(Scalar().AsString()));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

template <>
std::optional<std::string> JsonValue::ConvertTo() const {
    if (const float* single = std::get_if<float>(&_value)) return ToText(*single);
    if (Scalar().IsBool()) return ToText(Scalar().AsBool());
    // Integers are tested before other numbers so that their digits do not pass through a double.
    if (Scalar().IsInteger()) return Scalar().Text();
    return Scalar().IsNumber() ? ToText(Scalar().AsNumber()) : Text();
}

}  // namespace redoubt
