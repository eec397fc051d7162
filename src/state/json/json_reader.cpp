/*
 * Parses the whole text in the constructor into a queue of tokens, which Read then hands out one
 * at a time. The nested collector receives the parser's callbacks and fills the queue, and a fault
 * ends parsing but keeps the tokens gathered so far. Read throws that fault only once those are
 * used up. An empty text gives neither tokens nor a fault.
 */
#include "state/json/json_reader.h"

#include <nlohmann/json.hpp>

namespace redoubt {

class JsonReader::Collector final : public nlohmann::json::json_sax_t {
public:
    explicit Collector(JsonReader& reader) : _reader(reader) {}

    bool null() override { return Put(JsonToken::Null); }
    bool boolean(bool value) override { return Put(JsonToken::Boolean, value); }
    bool number_integer(int64_t value) override { return PutInteger(value); }
    bool number_unsigned(uint64_t value) override { return PutInteger(value); }
    bool number_float(double value, const std::string&) override { return Put(JsonToken::Double, value); }
    bool string(std::string& value) override { return Put(JsonToken::String, std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool key(std::string& name) override { return Put(JsonToken::PropertyName, std::move(name)); }
    bool start_object(size_t) override { return Open(JsonToken::ObjectStart); }
    bool start_array(size_t) override { return Open(JsonToken::ArrayStart); }
    bool end_object() override { return Close(JsonToken::ObjectEnd); }
    bool end_array() override { return Close(JsonToken::ArrayEnd); }

    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
        return Fail("malformed JSON at byte " + std::to_string(position));
    }

private:
    bool Put(JsonToken token, Json value = {}) {
        _reader._entries.push_back({token, std::move(value)});
        return true;
    }

    // 2147483647 becomes an Int and 2147483648 a Long; the stored value is the number itself in
    // both cases.
    bool PutInteger(auto value) { return Put(std::in_range<int>(value) ? JsonToken::Int : JsonToken::Long, value); }
    // The container that exceeds the limit is refused before its token is queued.
    bool Open(JsonToken token) { return ++_depth > Json::kMaxDepth ? Fail("JSON nested too deeply") : Put(token); }

    bool Close(JsonToken token) {
        --_depth;
        return Put(token);
    }

    // The false returned here travels back through the callback and makes sax_parse stop.
    bool Fail(std::string fault) {
        _reader._fault = std::move(fault);
        return false;
    }

    JsonReader& _reader;
    size_t _depth = 0;
};

JsonReader::JsonReader(std::string_view text) {
    if (text.size() > Json::kMaxBytes) {
        _fault = "JSON too large";
    } else if (!text.empty()) {
        Collector collector(*this);
        nlohmann::json::sax_parse(text, &collector);
    }
}

bool JsonReader::Read() {
    if (_next == _entries.size()) {
        if (_fault) throw DataError(*_fault);
        return false;
    }
    // Moving empties the queued entry, so the tokens can be read only once, and what Value()
    // refers to changes with each successful Read.
    _current = std::move(_entries[_next++]);
    return true;
}

}  // namespace redoubt
