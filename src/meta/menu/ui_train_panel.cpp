#include "meta/menu/ui_train_panel.h"

namespace redoubt {

REGISTER_COMPONENT(UITrainPanel);

}  // namespace redoubt
