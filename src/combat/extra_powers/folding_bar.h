#pragma once

#include "engine/render/picture.h"
#include "level/clock/frame_dependent.h"

namespace redoubt {

class Animator;
class Button;
class Image;
class ScrollView;

/// A shelf at the edge of the HUD that a button folds away. It starts unfolded, and folding it calls off the extra
/// power that is being placed.
class FoldingBar : public FrameDependent {
public:
    void OnToggleClicked();
    void Fold();

    void Describe(Fields& fields) override;
    void OnCreated() override;

protected:
    virtual bool IsLocked() const { return false; }
    /// The toggle grows a little while the bar is open, unless the bar says otherwise.
    virtual float OpenedToggleScale() const { return 1.2f; }
    virtual void OnFolded() {}

    Ref<Object> _container;
    Ref<ScrollView> _scrollView;
    /// The toggle's sign while it is folded.
    Ref<Image> _toggleImg;

private:
    void Show(bool unfolded);

    Ref<Animator> _scrollViewAnim;
    Ref<Button> _toggle;
    Ref<Object> myToggleRect;
    Ref<Object> _toggleOpenedImg;
    Picture normalSpriteButton;
    Picture activeSpriteButton;
    bool _toggled = true;
};

}  // namespace redoubt
