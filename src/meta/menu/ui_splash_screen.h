#pragma once

#include "app/screens/ui_screen.h"

namespace redoubt {

/// Covers the start of the game until the menu is ready.
class UISplashScreen : public UIScreen {
public:
    /// From `ON_SPLASH_END` on.
    static inline bool IsEnded = false;

private:
    void OnCloseFinished() override;
};

}  // namespace redoubt
