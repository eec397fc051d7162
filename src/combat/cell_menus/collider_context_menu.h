#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace redoubt {

class BaseContextMenu;
class Image;

/// The invisible sheet behind an open cell menu. A press on it closes the menu and goes no further.
class ColliderContextMenu : public Component, public PointerHandler {
public:
    static inline Ref<ColliderContextMenu> Instance;

    /// The one that is open, if any.
    Ref<BaseContextMenu> Menu;

    /// Closes any other that is open.
    void Active(Ref<BaseContextMenu> menu);
    /// Forgets the menu without closing it.
    void Deactive();
    void DeactiveCurrentContextMenu();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnPointerDown(const PointerEvent&) override { DeactiveCurrentContextMenu(); }

private:
    Ref<Image> image;
};

}  // namespace redoubt
