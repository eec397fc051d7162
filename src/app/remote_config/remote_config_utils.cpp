/*
 * Recognises the suffixes by looking only at the last two or four characters of a value. Get and
 * Remove both build on the matching Has, so a value without the suffix gives an empty text from
 * one and comes back unchanged from the other.
 */
#include "app/remote_config/remote_config_utils.h"

#include "base/strings.h"

namespace redoubt::RemoteConfigUtils {
namespace {

constexpr size_t kBranchLength = 2;
constexpr size_t kDiscountLength = 4;

/// Empty if the value is shorter than that.
std::string_view Tail(std::string_view value, size_t length) {
    return value.size() >= length ? value.substr(value.size() - length) : std::string_view();
}

}  // namespace

bool HasBranch(std::string_view value) {
    const std::string_view tail = Tail(value, kBranchLength);
    // "_a" is no branch. The underscore test comes first, so tail[1] is not read when the tail is
    // empty.
    return tail.starts_with('_') && tail[1] >= 'b' && tail[1] <= 'z';
}

std::string GetBranch(std::string_view value) {
    return std::string(HasBranch(value) ? Tail(value, kBranchLength) : "");
}

std::string RemoveBranch(std::string_view value) {
    value.remove_suffix(GetBranch(value).size());
    return std::string(value);
}

bool HasDiscount(std::string_view value) {
    const std::string_view tail = Tail(value, kDiscountLength);
    // "pack_d20" matches, but "pack_d20_c" ends in "20_c" and does not until its branch is
    // removed.
    return tail.starts_with("_d") && IsDigit(tail[2]) && IsDigit(tail[3]);
}

std::string GetDiscount(std::string_view value) {
    return std::string(HasDiscount(value) ? Tail(value, kDiscountLength) : "");
}

std::string RemoveDiscount(std::string_view value) {
    value.remove_suffix(GetDiscount(value).size());
    return std::string(value);
}

}  // namespace redoubt::RemoteConfigUtils
