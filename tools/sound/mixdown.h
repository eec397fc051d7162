#pragma once

#include <array>

#include "tools/sound/oscillator.h"
#include "tools/sound/recipe.h"

namespace redoubt::synth {

/// Left and right, of one length.
using Stereo = std::array<Samples, 2>;

/// The finished sound, at its level and never clipping. One recipe always gives the same samples.
Stereo Mixdown(const Recipe& recipe);

}  // namespace redoubt::synth
