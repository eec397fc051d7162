#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// Dresses a part of a belt level in pixel art while the live event being played is the pixel-art day. Of its two
/// objects exactly one is shown, chosen each time it is enabled.
class ChangeByEvent : public Component {
public:
    void Select();

    void Describe(Fields& fields) override;
    void OnActivated() override { Select(); }

protected:
    /// The pixel look is wanted here.
    virtual bool IsPixelLevel() const;

private:
    Ref<Object> normal;
    Ref<Object> pixel;
};

/// The same switch for a part that every level of the event shares, on the belt or not.
class ChangeByEvent2 : public ChangeByEvent {
protected:
    bool IsPixelLevel() const override;
};

}  // namespace redoubt
