#pragma once

#include "liveops/tutorials/screens/hot_spot_screen.h"

namespace redoubt {

/// Shows a player of the older tutorial branch who has lost a heart how to save a wave, and makes a gift of that save.
class SaveWaveTutorial : public HotSpotScreen {
public:
    static inline bool IsShowing = false;

    /// Opens it if it is due.
    static void Show();

    void OnActivated() override;
    void OnDeactivated() override { IsShowing = false; }

private:
    static bool CanShowTutorial();
    Task PauseAfterAMoment();
    void OnHotSpot(int step) override;
};

}  // namespace redoubt
