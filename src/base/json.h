#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/data_error.h"

namespace redoubt {

class JsonWriter;

/// A JSON value; YAML is read into the same. Objects keep their order and integers all their 64 bits. Asking a value
/// for a kind it is not throws `DataError`.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    static constexpr size_t kMaxBytes = 64 << 20;
    static constexpr size_t kMaxDepth = 64;

    Json();
    Json(std::nullptr_t) : Json() {}
    Json(bool value);
    Json(int64_t value);
    Json(uint64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<int64_t>(value)) {}
    /// Keeps the float's short decimal form: 0.1f is written "0.1".
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    Json(Array items);
    Json(Members members);

    // Out of line, or every file that touches a value would compile the whole variant.
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws `DataError` for text that is malformed, too large or too deep.
    static Json Parse(std::string_view text);
    static Json ParseYaml(const std::string& text);
    /// Without white space, and always valid UTF-8.
    std::string Text() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    /// A number without a fraction counts as an integer.
    int64_t AsInteger() const;
    uint64_t AsUnsigned() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    /// The member, or null if there is none or this is no object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& At(std::string_view key) const;
    /// Adds or replaces a member. A null value becomes an object first.
    Json& Set(std::string_view key, Json value);
    /// Removes a member and gives it back; a null value if there was none.
    Json Take(std::string_view key);
    /// Lays `over` on this: objects merge member by member, anything else is replaced.
    void Merge(Json over);

    /// Numbers are compared by value, objects whatever their order.
    bool operator==(const Json& other) const;

private:
    friend class JsonWriter;

    void WriteTo(JsonWriter& out) const;
    [[noreturn]] void Expected(std::string_view kind) const;
    template <class T>
    const T& Held(std::string_view kind) const;

    // Unsigned holds only what is too large for a signed integer.
    std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, Array, Members> _value;
};

}  // namespace redoubt
