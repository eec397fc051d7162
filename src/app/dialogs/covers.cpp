#include "app/screens/ui_screen.h"

namespace redoubt {

/// Hides a change of scene.
class UILoadingScript : public UIScreen {};

/// Hides the game while a cloud copy replaces the player's record.
class UISimpleCover : public UIScreen {};

REGISTER_COMPONENT(UILoadingScript);
REGISTER_COMPONENT(UISimpleCover);

}  // namespace redoubt
