#pragma once

#include "engine/scene/component.h"

namespace redoubt {

struct GridData;

/// The lines between the squares of the board: one set under the ground and, if the settings ask, a faint one over the
/// cells.
class LevelEditorGrid : public Component {
public:
    void Init(const GridData& data);
    void ToggleFrontGrid() { SetActive(!Host().IsActive()); }

private:
    void DrawLine(const GridData& data, bool isHorizontal, int value, bool isFront);
};

}  // namespace redoubt
