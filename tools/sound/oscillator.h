#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/sound/recipe.h"
#include "tools/sound/wav.h"

namespace redoubt::synth {

using Samples = std::vector<float>;

inline size_t SampleCount(float seconds) {
    return static_cast<size_t>(std::llround(static_cast<double>(seconds) * kSampleRate));
}

/// One sounding of a layer, from its attack to the end of its release. Layers with one seed have the same noise.
Samples RenderLayer(const Layer& layer, const Note& note, uint32_t seed);

}  // namespace redoubt::synth
