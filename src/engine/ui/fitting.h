#pragma once

#include "engine/ui/widget.h"

namespace redoubt {

/// Gives a box whose height is `auto` the shape of `ratio`, its width over its height.
class Aspect : public Widget {
public:
    void Describe(Fields& fields) override;
    std::optional<float> ContentHeight(float width) override { return width / _ratio; }

private:
    float _ratio = 1;
};

/// `Shrink` fits without ever enlarging; `Cover` leaves none of the parent bare.
NAMED_ENUM(FitMode, Shrink, Fit, Cover);

/// Scales its object, evenly, to the parent's box less `margins`. Nothing else should set that scale.
class ScaleToFit : public Widget {
public:
    void Describe(Fields& fields) override;
    void OnLaidOut() override;
    bool FollowsEachLayOut() const override { return true; }

private:
    FitMode _mode = FitMode::Shrink;
    Insets _margins;
};

}  // namespace redoubt
