#pragma once

#include <string>
#include <vector>

namespace redoubt::drive {

/// What lies where it hides or muddles something else, each in a sentence that names both and the place: a text over
/// another text or over a control that it does not belong to, and a text, icon or card that a row has crowded past
/// the card holding it. Overlays that are meant are let be: a badge or label on its own button, a dialog over a dimmed
/// screen, anything under a plate that covers it, a toast, and whatever a finger holds while it is held.
std::vector<std::string> Overlaps();

}  // namespace redoubt::drive
