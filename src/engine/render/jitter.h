#pragma once

namespace redoubt {

/// A random number between two bounds, for looks only. It has a stream of its own, so that no amount of smoke changes
/// what the simulation draws from `Random`.
float Jitter(float from, float to);

}  // namespace redoubt
