/*
 * Decides whether the live events can be entered from the main menu and keeps the button's
 * countdown and badge current. Refresh runs on activation and whenever the second changes; it ends
 * expired events, asks IsEventActiveNow, and then sets text and badge. OnClick opens the event
 * menu and stores the mark that Refresh looks for.
 */
#include "liveops/events/event_button.h"

#include "app/scenes/level_scene_manager.h"
#include "base/format.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "liveops/events/live_ops_data_manager.h"
#include "platform/desktop/device.h"
#include "platform/storage/preferences.h"
#include "state/game_state_manager.h"

namespace redoubt {

bool EventButton::IsEventActiveNow() {
    const auto& events = LiveOpsDataManager::data;
    const int64_t now = Device::UtcNow().UnixSeconds();
    // For an empty list none_of is true, so no event is active, and Refresh returns before
    // ChooseEvent takes front().
    if (std::ranges::none_of(events, [now](const LiveOpsData& event) { return event.IsRunning(now); })) return false;
    // Asked every second, so it must not save each time.
    if (!std::ranges::all_of(events, GameStateManager::FindEvent)) GameStateManager::AddNewEvent();
    return true;
}

/// The main menu's button for the events, with the time that is left and a badge for an event not yet looked at.
class LiveOpsEventMainUIButton : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_button, _timer, _badge); }
    void OnCreated() override { _button->Clicked.Connect(this, &LiveOpsEventMainUIButton::OnClick); }
    void OnActivated() override { Refresh(); }
    void FrameUpdate() override {
        if (Device::UtcNow().UnixSeconds() != _shownSecond) Refresh();
    }

private:
    std::string Key() const { return Format("LiveOps_Event_{0}", _id); }

    void Refresh() {
        _shownSecond = Device::UtcNow().UnixSeconds();
        int64_t longest = 0;
        for (const LiveOpsData& event : LiveOpsDataManager::data) {
            if (event.SecondsLeft(_shownSecond) < 1) LiveOpsDataManager::EndEvent(event);
            // The countdown follows the longest time left among the loaded events, which need not
            // be that of the chosen event.
            longest = std::max(longest, event.SecondsLeft(_shownSecond));
        }
        const bool isShown = EventButton::IsEventActiveNow() && longest > 0;
        _button->SetActive(isShown);
        if (!isShown) return;
        ShowCountdown(TimeSpan::FromSeconds(static_cast<double>(longest)));
        ChooseEvent();
        _badge->SetActive(!Preferences::HasKey(Key()));
    }

    void ShowCountdown(TimeSpan left) {
        if (left <= TimeSpan::FromDays(1)) return _timer->SetText(left.ToString("HH:mm:ss"));
        // A span of 90000 seconds gives 1 day, with the remaining hour in the second argument.
        _timer->SetKey("EVENT_DAYS_LEFT", left.Days(), left.ToString("hh:mm:ss"));
    }

    void ChooseEvent() {
        _id = LiveOpsDataManager::data.front().eventId;
        for (const LiveOpsData& event : LiveOpsDataManager::data) {
            if (event.IsRunning(_shownSecond) && !Preferences::HasKey(Key())) _id = event.eventId;
        }
    }

    void OnClick() {
        LevelSceneManager::LoadEventMenu();
        // Stored per event id, for instance LiveOps_Event_7, so the badge stays off for that event
        // at later refreshes.
        Preferences::SetInt(Key(), 1);
        _badge->SetActive(false);
    }

    Ref<Button> _button;
    Ref<Label> _timer;
    Ref<Object> _badge;
    int _id = 0;
    int64_t _shownSecond = 0;
};

REGISTER_COMPONENT(LiveOpsEventMainUIButton);

}  // namespace redoubt
