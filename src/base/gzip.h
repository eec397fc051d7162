#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace redoubt {

constexpr size_t kGunzipLimit = 64 << 20;

/// One gzip member at the default compression level.
std::string Gzip(std::string_view bytes);

/// Nothing when the data is not a whole, undamaged gzip member, or would unpack to more than `limit` bytes.
std::optional<std::string> Gunzip(std::string_view packed, size_t limit = kGunzipLimit);

}  // namespace redoubt
