/*
 * Builds an object's name from a prefix and a position, rounded so that positions alike to two
 * decimals get the same text.
 */
#include "level/board/unique_name_setter.h"

#include <fmt/core.h>

namespace redoubt {
namespace {

std::string WithTwoDecimals(float coordinate) {
    const std::string text = fmt::format("{:.2f}", coordinate);
    // A coordinate of -0.004 formats as "-0.00"; without this, one cell could go by two names.
    return text == "-0.00" ? "0.00" : text;
}

}  // namespace

REGISTER_COMPONENT(UniqueNameSetter);

std::string UniqueNameSetter::NameAt(const std::string& prefix, Vec2 position) {
    return fmt::format("{}({}, {}, 0.00)", prefix, WithTwoDecimals(position.x), WithTwoDecimals(position.y));
}

void UniqueNameSetter::Describe(Fields& fields) {
    FIELDS(Name);
}

void UniqueNameSetter::OnActivated() {
    UpdateName();
    WhileActive(UpdateNameNextFrame());
}

Task UniqueNameSetter::UpdateNameNextFrame() {
    co_await NextFrame();
    UpdateName();
}

}  // namespace redoubt
