#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Image;

/// A panel that slides off the edge of the screen, all but the button that brings it back.
class SlidingPanel : public Component {
public:
    void OpenPanel() { Slide(true); }
    void ClosePanel() { Slide(false); }

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void Slide(bool open);

    /// Inactive while it is out of sight.
    Ref<Object> _content;
    Ref<Button> _toggleButton;
    Ref<Image> _toggleIcon;
    Picture _openIcon;
    Picture _closedIcon;
    /// The way out of the screen.
    Vec2 _direction{};
    bool _isPanelOpen = false;
};

}  // namespace redoubt
