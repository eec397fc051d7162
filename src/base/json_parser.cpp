/*
 * Parses JSON text into a `Json` tree straight from the library's SAX events, without building the
 * library's own document first. Containers that are still open wait on a stack; a finished one
 * moves into its parent, and the outermost into the root. Text that is too large, too deep or
 * malformed ends in a `DataError`.
 */
#include <nlohmann/json.hpp>

#include "base/json.h"

namespace redoubt {
namespace {

/// Builds our value from the library's stream of tokens.
class Builder final : public nlohmann::json::json_sax_t {
public:
    Json root;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_unsigned(uint64_t value) override { return Put(value); }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Members{}); }
    bool start_array(size_t) override { return Open(Json::Array{}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // Adds the member with an empty value, which the next value or finished container overwrites
    // through `Put`. A repeated name adds another member here rather than replacing the first.
    bool key(std::string& name) override {
        _open.back().AsObject().emplace_back(std::move(name), Json());
        return true;
    }

    // The library's own message quotes the text, which may be a decrypted save or a server's answer.
    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
        throw DataError("malformed JSON at byte " + std::to_string(position));
    }

private:
    bool Put(Json value) {
        if (_open.empty()) {
            root = std::move(value);
        } else if (_open.back().IsArray()) {
            _open.back().AsArray().push_back(std::move(value));
        } else {
            _open.back().AsObject().back().second = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        // Checked before the push, so exactly `kMaxDepth` containers may be open at once and the
        // next one throws.
        if (_open.size() == Json::kMaxDepth) throw DataError("JSON nested too deeply");
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // Taken off the stack before `Put`, which must see the parent on top: in [[1]] the inner
        // list joins the outer, and then the outer, with the stack empty, becomes the root.
        Json finished = std::move(_open.back());
        _open.pop_back();
        return Put(std::move(finished));
    }

    std::vector<Json> _open;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    if (text.size() > kMaxBytes) throw DataError("JSON too large");
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

}  // namespace redoubt
