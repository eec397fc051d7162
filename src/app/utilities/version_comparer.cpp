/*
 * Turns each text into a list of integers and compares the lists, so that "1.10" comes after
 * "1.9", as a comparison by characters would not have it.
 */
#include "app/utilities/version_comparer.h"

#include "base/format.h"
#include "base/strings.h"

namespace redoubt::VersionComparer {
namespace {

std::optional<std::vector<int>> Parts(std::string_view text) {
    std::vector<int> parts;
    for (const std::string& piece : Split(text, '.')) {
        const std::optional<int> part = ParseInt(piece);
        // One piece that is not an integer rejects the whole text.
        if (!part) return std::nullopt;
        parts.push_back(*part);
    }
    return parts;
}

}  // namespace

std::partial_ordering CompareVersions(std::string_view version1, std::string_view version2) {
    const auto first = Parts(version1);
    const auto second = Parts(version2);
    if (!first || !second) return std::partial_ordering::unordered;
    return *first <=> *second;
}

}  // namespace redoubt::VersionComparer
