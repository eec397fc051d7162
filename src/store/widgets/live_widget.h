#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// A widget that shows a price, a countdown or anything else that time alone can change. It refreshes with its first
/// update, as each second of real time turns, and when the language changes.
class LiveWidget : public Component {
public:
    virtual void Refresh() = 0;

    void OnActivated() override;
    void FrameUpdate() override;

private:
    bool _fresh = false;
};

}  // namespace redoubt
