#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

class Lettering;

/// Gives a group of auto-sized labels one font size: the largest at which each of them fits.
class SetAllTextsInSize : public Component {
public:
    Task ChangeSize();

    void Describe(Fields& fields) override;

private:
    void Equalise();

    std::vector<Ref<Lettering>> _texts;
};

}  // namespace redoubt
