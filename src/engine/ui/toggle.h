#pragma once

#include "engine/ui/button.h"

namespace redoubt {

/// A button that is on or off, and shows the object `whenOn` or `whenOff` accordingly. Of the `exclusive` toggles of
/// one parent at most one is on, as with tabs, and a tap never turns it off.
class Toggle : public Button {
public:
    Signal<bool> Changed;

    void Describe(Fields& fields) override;
    void OnCreated() override;

    bool IsOn() const { return _on; }
    /// Emits `Changed` if it changes anything.
    void SetOn(bool on);
    void SetOnSilently(bool on);

protected:
    void OnPressed() override;

private:
    void TurnRivalsOff(void (Toggle::*set)(bool));

    bool _on = false;
    bool _exclusive = false;
    OptionalRef<Object> _whenOn;
    OptionalRef<Object> _whenOff;
};

}  // namespace redoubt
