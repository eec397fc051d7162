/*
 * Turns the source text of an enumeration's list into pairs of name and value, then searches them
 * linearly in either direction. The names are views into that text, which must outlive the table.
 */
#include "base/named_enum.h"

#include <algorithm>

namespace redoubt::detail {

EnumTable::EnumTable(std::string_view enumerators) {
    int value = 0;
    // Counts on from the last value as the language does: "Left, Right, Both = 10" gives 0, 1 and
    // 10.
    for (size_t start = 0; (start = enumerators.find_first_not_of(", ", start)) != std::string_view::npos; ++value) {
        const std::string_view item = enumerators.substr(start, enumerators.find(',', start) - start);
        if (const size_t equals = item.find('='); equals != std::string_view::npos) {
            // Base 0 also accepts hexadecimal and octal literals.
            value = std::stoi(std::string(item.substr(equals + 1)), nullptr, 0);
        }
        entries.emplace_back(item.substr(0, item.find_first_of(" =")), value);
        start += item.size();
    }
}

std::string EnumTable::NameOf(int value) const {
    // If two names share a value, the first declared is found.
    const auto found = std::ranges::find(entries, value, &std::pair<std::string_view, int>::second);
    return found != entries.end() ? std::string(found->first) : std::to_string(value);
}

std::optional<int> EnumTable::Parse(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &std::pair<std::string_view, int>::first);
    return found != entries.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace redoubt::detail
