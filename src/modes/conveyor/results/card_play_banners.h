#pragma once

#include "app/screens/ui_screen.h"

namespace redoubt {

class Animator;
class Button;

/// What the victory screens of the conveyor mode and of the live events share.
class CardPlayVictoryBanner : public UIScreen, public IUIVictoryBanner {
public:
    static inline Signal<> OnVictoryBannerShowed;

    void Show() final;
    void Hide() final { Close(); }
    void OK();

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    /// Records the victory and shows what it brought.
    virtual void Reward() = 0;

    Ref<Button> _ok;
};

/// And their defeat screens.
class CardPlayGameOverBanner : public UIScreen, public IUIGameOverBanner {
public:
    void Show() final;
    void Quit();

    void Describe(Fields& fields) override;
    void OnCreated() override;

protected:
    /// Plays the level again, if the battery allows it.
    void Restart();

private:
    virtual void Report() = 0;

    Ref<Animator> _anim;
    Ref<Button> _quit;
};

}  // namespace redoubt
