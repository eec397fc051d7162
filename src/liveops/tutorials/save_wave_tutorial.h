#pragma once

#include "app/screens/ui_screen.h"

namespace redoubt {

/// Shows a player who has lost a heart how to save a wave.
class SaveWaveTutorial : public UIScreen {
public:
    static inline bool IsShowing = false;

    /// Opens it if it is due.
    static void Show() {}
};

}  // namespace redoubt
