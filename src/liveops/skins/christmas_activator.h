#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class Button;

/// Shows or hides a part of a menu by the remote theme: its Christmas dressing while the theme is "christmas", or the
/// ordinary look that the dressing replaces (with `activateIfChristmas` off).
class ChristmasActivator : public Component {
public:
    /// Switches the children, or with `self` this object, by the theme.
    void Refresh();
    void OnHangerButtonClicked();

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    /// Follows themes that arrive after it was made, shown or not.
    bool _refreshable = false;
    /// The dressing's own way into the hangar, if it has one.
    OptionalRef<Button> _hangerButton;
    bool activateIfChristmas = true;
    bool self = false;
};

}  // namespace redoubt
