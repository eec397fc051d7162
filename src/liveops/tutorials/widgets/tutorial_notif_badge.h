#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// A badge that only players of the newer lessons see, on what those lessons lead to.
class TutorialNotifBadge : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    Ref<Object> _badge;
};

}  // namespace redoubt
