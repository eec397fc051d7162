#pragma once

#include <string>
#include <vector>

namespace redoubt::drive {

/// The shown texts that are hard to read against what lies around them in this frame, each in a sentence that names
/// the text and its ratio. A text's letters, in the colour that they are drawn in, are held against the middle colour
/// of a band around them. The aim is 4.5 to 1, or 3 to 1 for a large text, of 14 points (19 pixels) or more in the
/// game's bold faces, and for an outlined one, whose outline may stand for what lies behind it. A text that is not
/// drawn in its own colour here is let be: one under a dimmed backdrop, faded, or coloured by its tags. It paints the
/// frame to read it.
std::vector<std::string> LowContrasts();

}  // namespace redoubt::drive
