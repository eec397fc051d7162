#pragma once

#include "app/screens/ui_screen.h"
#include "online/leaderboards/participated_leaderboard.h"

namespace redoubt {

class Button;
class LeaderboardTab;

/// This week's endless board as a dialog. With the type `Event` it shows the selected live event's board, and may be
/// part of another screen.
class UILeaderboard : public UIScreen {
public:
    void Refresh();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override { Refresh(); }

private:
    Ref<LeaderboardTab> _yourTab;
    LeaderboardTypes _type = LeaderboardTypes::Endless;
    OptionalRef<Button> _closeButton;
};

}  // namespace redoubt
