#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an enumeration that knows the names of its values. Values are integer literals.
///
///     NAMED_ENUM(Side, Left, Right, Both = 10);
#define NAMED_ENUM(Name, ...)                                       \
    enum class Name { __VA_ARGS__ };                                \
    [[maybe_unused]] constexpr std::string_view Enumerators(Name) { \
        return #__VA_ARGS__;                                        \
    }                                                               \
    static_assert(true)

namespace redoubt {

template <class E>
concept NamedEnum = requires(E value) {
    Enumerators(value);
};

namespace detail {

struct EnumTable {
    explicit EnumTable(std::string_view enumerators);

    std::string NameOf(int value) const;
    std::optional<int> Parse(std::string_view name) const;

    std::vector<std::pair<std::string_view, int>> entries;
};

template <NamedEnum E>
const EnumTable& TableOf() {
    static const EnumTable table(Enumerators(E{}));
    return table;
}

}  // namespace detail

/// A value without a name gives its number.
template <NamedEnum E>
std::string NameOf(E value) {
    return detail::TableOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = detail::TableOf<E>().Parse(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// In the order of declaration.
template <NamedEnum E>
std::vector<E> ValuesOf() {
    std::vector<E> values;
    for (const auto& entry : detail::TableOf<E>().entries) values.push_back(static_cast<E>(entry.second));
    return values;
}

}  // namespace redoubt
