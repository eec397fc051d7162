#include "meta/menu/ui_conveyor_panel.h"

namespace redoubt {

REGISTER_COMPONENT(UIConveyorPanel);

}  // namespace redoubt
