#pragma once

namespace redoubt {

/// Everything that a level is played from.
struct LevelData {};

}  // namespace redoubt
