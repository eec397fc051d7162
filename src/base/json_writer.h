#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace redoubt {

class Json;

/// Writes JSON text as it goes, for a record that is written straight from its fields rather than first turned into a
/// `Json`. It writes what `Json::Text` would give for the same values; another form of the text changes how texts
/// and fractions look, and nothing else. Keys and values are given in order, and commas come by themselves.
class JsonWriter {
public:
    /// Appends to `out`.
    explicit JsonWriter(std::string& out) : _out(out), _start(out.size()) {}
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;
    virtual ~JsonWriter() = default;

    void Null();
    void Bool(bool value);
    void Integer(int64_t value);
    void Unsigned(uint64_t value);
    void Number(double value);
    /// As its short decimal form, as a `Json` made from it keeps it.
    void Number(float value);
    void Text(std::string_view text);
    /// A value that came as a document.
    void Document(const Json& value);

    void BeginObject();
    void Key(std::string_view name);
    void EndObject();
    void BeginArray();
    void EndArray();

    /// The float as a `Json` holds it.
    static double Widened(float value);

protected:
    /// Appends the text in quotes: as UTF-8, with what is not UTF-8 replaced.
    virtual void AppendQuoted(std::string& out, std::string_view text);
    /// Appends the number, which may not be finite, in its shortest form.
    virtual void AppendFraction(std::string& out, double number);

private:
    /// A comma, unless the value is the first of its object or list, or a key's.
    void Separate();

    std::string& _out;
    size_t _start;
};

}  // namespace redoubt
