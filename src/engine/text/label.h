#pragma once

#include "engine/text/lettering.h"
#include "engine/ui/graphic.h"

namespace redoubt {

/// A text of the interface, set in its object's box. `Lettering` has its fields and its `SetText` and `SetKey`.
///
///     Label: {key: GAME_VICTORY, size: 44, outline: true, upperCase: true}
///     Label: {key: VIP_DESCRIPTION, size: 22, color: pale, wrap: true, align: Start}
class Label : public Graphic, public Lettering {
public:
    Label() { AskBeforeEachLayOut(); }

    void Describe(Fields& fields) override;
    std::optional<float> ContentWidth() override { return PreferredWidth(); }
    std::optional<float> ContentHeight(float width) override { return MeasureFor(width).y; }
    void Draw(const PaintContext& context) override;

    /// At the full font size and without wrapping.
    float PreferredWidth() const { return MeasureFor(0).x; }

protected:
    bool ContentChanged() override;

private:
    Rect TextBox() const override { return GetBox().PlacedArea(); }

    /// As it was when its box was last told.
    std::optional<Sizing> _told;
};

}  // namespace redoubt
