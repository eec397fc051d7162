#pragma once

#include <functional>
#include <string>

#include "base/color.h"
#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Image;
class Label;
class Picture;

/// One button of the editor's bars and lists: a tool, an option, a layer, a tab of the picker, a path or a route. Its
/// template decides which parts it has.
class BarButton : public Component {
public:
    /// Replaces what its last user left.
    void Init(const std::string& name, std::function<void()> action);
    void SetIcon(const Picture& icon) const;
    Label& Caption() const { return *_caption; }
    /// The active one stands out of its bar.
    void Show(bool isActive, Color color) const;

    void Describe(Fields& fields) override;

private:
    Ref<Button> _button;
    Ref<Image> _background;
    Ref<Image> _icon;
    Ref<Label> _caption;
    Vec2 _offsetInActiveMode{};
};

}  // namespace redoubt
