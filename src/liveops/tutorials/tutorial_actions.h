#pragma once

#include "liveops/tutorials/tutorial_step.h"

// What tutorials do to the game. An action whose target is missing does nothing.
namespace redoubt {

namespace TutorialActionListener {
void Act(TutorialAction action);
}

namespace TutorialClickActionListener {
void Act(const TutorialClickData& click);
}

}  // namespace redoubt
