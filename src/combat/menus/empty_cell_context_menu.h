#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class EmptyCell;

/// The menu of turrets to build on a cell.
class EmptyCellContextMenu : public Component {
public:
static inline Ref<EmptyCellContextMenu> Instance;

void Open(Ref<EmptyCell>) {}
};

}  // namespace redoubt
