/*
 * Turns a YAML document into the program's own `Json` tree. yaml-cpp parses the text, `FromNode`
 * walks its nodes recursively, and `FromScalar` decides the type of each plain value. Errors of
 * the library are rethrown as `DataError` with a line counted from 1.
 */
#include <charconv>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "base/json.h"

namespace redoubt {
namespace {

template <class Number>
bool ReadsAs(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

Json FromScalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    // yaml-cpp tags quoted scalars with "!", so "12" in quotes stays text.
    const bool quoted = node.Tag() == "!";
    if (quoted) return text;
    if (text == "true" || text == "false") return text == "true";
    // Keeps words that `from_chars` would accept as a double, such as inf and nan, as text.
    if (text.find_first_not_of("-.0123456789e") == std::string::npos) {
        // An integer is tried first: 12 is one, while 12.5 leaves characters unread and falls
        // through to the double, as does an integer too large for 64 bits.
        if (int64_t integer = 0; ReadsAs(text, integer)) return integer;
        if (double number = 0; ReadsAs(text, number)) return number;
    }
    return text;
}

Json FromNode(const YAML::Node& node, size_t depth) {
    if (depth > Json::kMaxDepth) throw DataError("nested too deeply");
    if (node.IsScalar()) return FromScalar(node);
    if (node.IsSequence()) {
        Json::Array items;
        for (const YAML::Node& item : node) items.push_back(FromNode(item, depth + 1));
        return items;
    }
    if (!node.IsMap()) return {};

    Json map = Json::Members{};
    for (const auto& member : node) {
        const std::string& key = member.first.Scalar();
        if (map.Find(key) != nullptr) {
            throw DataError(fmt::format("line {}: \"{}\" is given twice", member.first.Mark().line + 1, key));
        }
        map.AsObject().emplace_back(key, FromNode(member.second, depth + 1));
    }
    return map;
}

}  // namespace

Json Json::ParseYaml(const std::string& text) {
    try {
        return FromNode(YAML::Load(text), 0);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("line {}: {}", error.mark.line + 1, error.msg));
    }
}

}  // namespace redoubt
