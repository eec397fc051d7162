/*
 * Shows the board of the endless mode or of the selected live event, and a countdown to the end of
 * the endless week. The countdown gets the week's number from the server, works out the end date
 * from it and then runs on the device's clock.
 */
#include "online/leaderboards/ui_leaderboard.h"

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "liveops/events/live_ops_data_manager.h"
#include "online/leaderboards/leaderboard_requests.h"
#include "online/leaderboards/leaderboard_tabs.h"
#include "online/leaderboards/leaderboard_weeks.h"
#include "platform/desktop/device.h"
#include "state/game_state_manager.h"

namespace redoubt {
namespace {

/// Counts down to the end of the endless mode's week. Learning the week also enters the player for its prizes.
class EndlessLeaderboardTimeTooltip : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_time); }

    void OnActivated() override {
        // Asks again once the end has passed, or if it lies implausibly far off, as after the
        // device's clock was set back. With 3 days left nothing is sent; with 0 or 25 the week is
        // asked for anew.
        if (_endDate && TimeLeft() > TimeSpan() && TimeLeft() <= TimeSpan::FromDays(kMostPlausibleDays)) return;
        const auto request = std::make_shared<GetWeekNumberRequestHandler>();
        request->Send({},
                      IfAlive(this,
                              [this, request](bool answered) {
                                  // The callback holds the request, whose `recordWeek` it reads,
                                  // so the request lives until the answer.
                                  answered ? TakeWeek(request->recordWeek) : _time->SetKey("SERVER_NOT_CONNECT");
                              }),
                      kLeaderboardVersion);
    }

    void FrameUpdate() override {
        if (!_endDate) return;
        const TimeSpan left = TimeLeft();
        _time->SetKey("LEADERBOARD_TIME_LEFT", left.Days(), left.Hours(), left.Minutes(), left.Seconds());
    }

private:
    static constexpr int kMostPlausibleDays = 20;

    // Stops at zero, so that the label shows no negative time. Call it only when `_endDate` is
    // set.
    TimeSpan TimeLeft() const { return std::max(*_endDate - Device::UtcNow(), TimeSpan()); }

    void TakeWeek(int week) {
        _endDate = EndOfWeek(week, Device::UtcNow());
        // A week without an end date is not entered for prizes either.
        if (!_endDate) return;
        GameStateManager::AddToLeaderboardLoop(LeaderboardType::ENDLESS_MODE, std::to_string(week),
                                               GameStateManager::EndlessLeaderboardReward());
    }

    Ref<Label> _time;
    std::optional<DateTime> _endDate;
};

}  // namespace

REGISTER_COMPONENT(EndlessLeaderboardTimeTooltip);
REGISTER_COMPONENT(UILeaderboard);

void UILeaderboard::Describe(Fields& fields) {
    FIELDS(_yourTab, _type, _closeButton);
}

void UILeaderboard::OnCreated() {
    if (_closeButton) _closeButton->Clicked.Connect(this, &UIScreen::Close);
}

void UILeaderboard::Refresh() {
    const bool isEndless = _type == LeaderboardTypes::Endless;
    // The id has to be set before `SendRequest`, which loads whatever board the tab then names.
    _yourTab->init(isEndless ? kCurrentEndlessBoard : std::to_string(LiveOpsDataManager::GetCurrentData().eventId),
                   _type);
    _yourTab->SendRequest();
}

}  // namespace redoubt
