#pragma once

#include "app/screens/ui_screen.h"

namespace redoubt {

/// Covers the start of the game until the menu is ready. The sound fades out as it fades in, and comes back as it
/// closes.
class UISplashScreen : public UIScreen {
public:
    /// From `ON_SPLASH_END` on.
    static inline bool IsEnded = false;

    void SetTextState(bool isShown) { _txt->SetActive(isShown); }

    void Describe(Fields& fields) override;

private:
    void Initialize() override;
    void OnCloseStarted() override;
    void OnCloseFinished() override;
    Task FadeSoundOut();

    Ref<Object> _txt;
    Task _soundFade;
};

}  // namespace redoubt
