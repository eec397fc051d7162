#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// A widget that shows a price, a countdown or anything else that time alone can change. It refreshes once a second of
/// real time, and when the language changes.
class LiveWidget : public Component {
public:
    virtual void Refresh() = 0;

    void OnActivated() override;
    void FrameUpdate() override;

private:
    float _refreshTimer = 0;
};

}  // namespace redoubt
