/*
 * Sets up one reusable button: `Init` gives it a name and a click action, and `SetIcon` and `Show`
 * give it its look.
 */
#include "editor/shell/bar_button.h"

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace redoubt {

REGISTER_COMPONENT(BarButton);

void BarButton::Describe(Fields& fields) {
    FIELDS(_button, _background, _icon, _caption, _offsetInActiveMode);
}

void BarButton::Init(const std::string& name, std::function<void()> action) {
    Host().SetName(name);
    // Buttons are used again for other entries; without this a click would run the earlier actions
    // too.
    _button->Clicked.DisconnectAll();
    _button->Clicked.Connect(this, std::move(action));
}

void BarButton::SetIcon(const Picture& icon) const {
    _icon->SetPicture(icon);
}

void BarButton::Show(bool isActive, Color color) const {
    _background->SetColor(color);
    _background->Host().SetLocalPosition(isActive ? _offsetInActiveMode : Vec2());
}

}  // namespace redoubt
