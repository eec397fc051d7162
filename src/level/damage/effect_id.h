#pragma once

#include <cstdint>
#include <string_view>

namespace redoubt {

/// Tells one source of a status effect from another: a second effect with the same id only renews the first. It stands
/// for a text, `Utilities::TAR_ID` or `{Utilities::FLAME_ID, turretName}`, and costs nothing to copy or compare.
class EffectId {
public:
    constexpr EffectId(const char* kind, std::string_view source = {}) {
        Mix(kind);
        Mix(source);
    }

    bool operator==(const EffectId&) const = default;

private:
    // FNV-1a.
    constexpr void Mix(std::string_view text) {
        for (const char letter : text) _hash = (_hash ^ static_cast<uint8_t>(letter)) * 0x100000001b3;
    }

    uint64_t _hash = 0xcbf29ce484222325;
};

}  // namespace redoubt
