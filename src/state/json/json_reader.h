#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace redoubt {

enum class JsonToken {
    None,
    ObjectStart,
    PropertyName,
    ObjectEnd,
    ArrayStart,
    ArrayEnd,
    Int,
    Long,
    Double,
    String,
    Boolean,
    Null
};

/// The tokens of one JSON text, in order. A fault in the text shows only when reading gets that far.
class JsonReader {
public:
    explicit JsonReader(std::string_view text);

    /// Moves to the next token; false at the end. Throws `DataError` where the text is malformed, too deep or too long.
    bool Read();

    JsonToken Token() const { return _current.token; }
    bool IsAtScalar() const { return Token() >= JsonToken::Int; }
    /// A property's name, or a scalar.
    const Json& Value() const { return _current.value; }

private:
    class Collector;

    struct Entry {
        JsonToken token = JsonToken::None;
        Json value;
    };

    std::vector<Entry> _entries;
    std::optional<std::string> _fault;
    size_t _next = 0;
    Entry _current;
};

}  // namespace redoubt
