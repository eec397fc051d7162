#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/color.h"
#include "base/date_time.h"
#include "base/json.h"

namespace redoubt {

class JsonDict;
class JsonList;
class JsonReader;

/// One value of a `JsonDict` or `JsonList`. A float is kept apart from a double, because it is written with fixed
/// decimals. A date is held as its text, and a colour as a list of four floats.
class JsonValue {
public:
    static constexpr std::string_view kFloatFormat = "{0:0.000}";

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    template <std::integral T>
    JsonValue(T value) : _value(Json(value)) {}
    JsonValue(float value) : _value(value) {}
    JsonValue(double value) : _value(Json(value)) {}
    JsonValue(std::string text) : _value(Json(std::move(text))) {}
    JsonValue(std::string_view text) : _value(Json(text)) {}
    JsonValue(const char* text) : _value(Json(text)) {}
    JsonValue(DateTime date) : JsonValue(date.ToString()) {}
    JsonValue(Color color);
    JsonValue(JsonDict dict);
    JsonValue(JsonList list);

    /// The value that starts at the reader's token; nothing if none starts there.
    static std::optional<JsonValue> Read(JsonReader& reader);
    void Write(std::string& out, std::string_view floatFormat) const;

    // Each of these answers only for a value of that very kind.
    bool IsNull() const;
    std::optional<bool> Bool() const;
    std::optional<int64_t> Integer() const;
    /// Throws for a negative integer.
    std::optional<uint64_t> Unsigned() const;
    std::optional<double> Fraction() const;
    std::optional<std::string> Text() const;
    /// A text that is no date gives the local time now.
    std::optional<DateTime> Date() const;
    std::optional<Color> Colour() const;
    const JsonDict* Dict() const;
    const JsonList* List() const;

    /// As bool, int, int64_t, float, double or std::string, from any scalar that can be read so: "12" is 12, and 2.5
    /// is 2. Nothing when it cannot, or is out of range.
    template <class T>
    std::optional<T> ConvertTo() const;

private:
    const Json& Scalar() const;

    std::variant<Json, float, std::shared_ptr<const JsonDict>, std::shared_ptr<const JsonList>> _value;
};

template <>
std::optional<bool> JsonValue::ConvertTo() const;
template <>
std::optional<int> JsonValue::ConvertTo() const;
template <>
std::optional<int64_t> JsonValue::ConvertTo() const;
template <>
std::optional<float> JsonValue::ConvertTo() const;
template <>
std::optional<double> JsonValue::ConvertTo() const;
template <>
std::optional<std::string> JsonValue::ConvertTo() const;

/// `ConvertTo`, which throws `DataError` instead of giving nothing.
template <class T>
T ConvertGenericObject(const JsonValue& value) {
    std::optional<T> converted = value.ConvertTo<T>();
    if (!converted) throw DataError("a value of a JSON document is of the wrong kind");
    return *std::move(converted);
}

}  // namespace redoubt
