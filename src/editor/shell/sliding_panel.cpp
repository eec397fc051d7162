/*
 * Slides a panel between its place on the screen and a spot beyond the edge. The button, OpenPanel
 * and ClosePanel all go through Slide, which stores the new state, swaps the icon and starts the
 * move.
 */
#include "editor/shell/sliding_panel.h"

#include "engine/animation/tween.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace redoubt {
namespace {

constexpr float kSlideSeconds = 0.18f;

}  // namespace

REGISTER_COMPONENT(SlidingPanel);

void SlidingPanel::Describe(Fields& fields) {
    FIELDS(_content, _toggleButton, _toggleIcon, _openIcon, _closedIcon, _direction, _isPanelOpen);
}

void SlidingPanel::OnCreated() {
    _toggleButton->Clicked.Connect(this, [this] { Slide(!_isPanelOpen); });
    Slide(_isPanelOpen);
}

void SlidingPanel::Slide(bool open) {
    _isPanelOpen = open;
    _toggleIcon->SetPicture(open ? _openIcon : _closedIcon);
    // A second press in mid-slide would otherwise leave two moves pulling at the same panel.
    Tween::CancelAll(this);
    if (open) _content->SetActive(true);
    // Open is the local origin. Closed is one panel size along _direction: (-1, 0) with a size of
    // 300 by 200 gives (-300, 0). The content is switched off only at the end, so it stays visible
    // while it slides out.
    Tween::MoveLocal(this, open ? Vec2() : _direction * Get<Box>()->GetSize(), kSlideSeconds)
        .With(Ease::OutCubic)
        .Then(this, [this] { _content->SetActive(_isPanelOpen); });
}

}  // namespace redoubt
