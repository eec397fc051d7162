/*
 * Scales the raw output of a private, default-seeded generator into the given bounds.
 */
#include "engine/render/jitter.h"

#include <random>

namespace redoubt {

float Jitter(float from, float to) {
    static std::minstd_rand stream;
    return from + (to - from) * static_cast<float>(stream()) / static_cast<float>(std::minstd_rand::modulus);
}

}  // namespace redoubt
