/*
 * Presents a newly opened mode once the menu is calm, then sends its icon flying to that mode's
 * tab. ShowNewGameMode stores the tab and starts Announce, which waits and then hands PopupQueue
 * one callback that opens the view and another that reports whether the menu is still quiet. The
 * first reads the stored tab when it runs, not when it is queued, so the latest tab is the one
 * presented.
 */
#include "meta/menu/new_game_mode_controller.h"

#include "app/scenes/level_scene_manager.h"
#include "app/screens/popup_queue.h"
#include "app/screens/ui_manager.h"
#include "engine/animation/tween.h"
#include "engine/text/label.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "liveops/tutorials/tutorial_manager_v2.h"
#include "meta/campaign/ui_campaign_panel.h"
#include "meta/menu/common_ui.h"
#include "meta/menu/game_mode_button.h"

namespace redoubt {

namespace {

constexpr float kDelaySeconds = 3;

/// Presents the new mode, and then flies its icon to its tab.
class NewGameModeUIView : public UIScreen {
public:
    // Undoes what an earlier flight left behind: the group at alpha 0, the background hidden, and
    // the icon shrunk and moved to a tab.
    void Init(Ref<GameModeButton> tab) {
        _tab = tab;
        _isFlying = false;
        // Tweens still running on the icon would overwrite the scale and position set below.
        Tween::CancelAll(_icon);
        _icon->SetPicture(tab->Data().IconActive);
        _icon->Host().SetLocalScale(1);
        _icon->Host().SetLocalPosition(_startMarker->LocalPosition());
        _name->SetKey(tab->Data().LocalizationName);
        _description->SetKey(tab->Data().Description);
        Get<Group>()->SetAlpha(1);
        _background->SetActive(true);
        _root->SetLocalScale(0.2f);
        Tween::Scale(_root, 1, 0.2f).With(Ease::OutBack).InRealTime();
    }

    void Describe(Fields& fields) override {
        FIELDS(_root, _background, _startMarker, _icon, _name, _description, _button);
    }
    void OnCreated() override { _button->Clicked.Connect(this, &NewGameModeUIView::HandleBackButtonPressed); }
    void HandleBackButtonPressed() override { WhileActive(ShowAnimationItem()); }

private:
    Task ShowAnimationItem() {
        // The button and the back key both lead here, so a second press during the flight must not
        // start another. Only Init clears the flag.
        if (!_tab || std::exchange(_isFlying, true)) co_return;
        _background->SetActive(false);
        // Not awaited, so it runs alongside the move: the icon reaches 0.7 scale after 0.6 s and
        // lands after 0.8 s.
        Tween::Scale(_icon, 0.7f, 0.6f).With(Ease::OutBack).InRealTime();
        co_await Tween::Move(_icon, _tab->Position(), 0.8f).With(Ease::InBack).InRealTime();
        Get<Group>()->SetAlpha(0);
        _tab->ChangeStateGlow(true);
        Close();
    }

    Ref<Object> _root;
    Ref<Object> _background;
    Ref<Object> _startMarker;
    Ref<Image> _icon;
    Ref<Label> _name;
    Ref<Label> _description;
    Ref<Button> _button;
    Ref<GameModeButton> _tab;
    bool _isFlying = false;
};

REGISTER_COMPONENT(NewGameModeUIView);

}  // namespace

REGISTER_COMPONENT(NewGameModeController);

void NewGameModeController::Describe(Fields& fields) {
    FIELDS(panelHolder);
}

void NewGameModeController::ShowNewGameMode(Ref<GameModeButton> tab) {
    gameModeSlot = tab;
    // Drops an announcement that is still waiting, so the delay starts again for the new tab.
    _pending.Cancel();
    _pending = WhileActive(Announce());
}

Task NewGameModeController::Announce() {
    co_await Seconds(kDelaySeconds);
    co_await Until([this] { return IsMenuQuiet(); });
    PopupQueue::Enqueue(
        this,
        [this]() -> Ref<UIScreen> {
            // A second mode that opened while the first waited took its place, and is shown once.
            if (!gameModeSlot || gameModeSlot->Data().Announcement() != ModeAnnouncement::Never) return nullptr;
            // Recorded before the view opens, so a second queued callback for the same tab finds
            // it announced and returns null.
            gameModeSlot->Data().SetAnnouncement(ModeAnnouncement::Announced);
            const auto view = UIManager::Open<NewGameModeUIView>(ScreenIds::NewGameMode);
            view->Init(gameModeSlot);
            return view;
        },
        [this] { return IsRunning() && IsMenuQuiet(); });
}

bool NewGameModeController::IsMenuQuiet() const {
    return glm::distance(panelHolder->LocalScale(), Vec2(1)) < 1e-5f && !CommonUI::Instance->IsSettingOpen() &&
           !TutorialManagerV2::IsActive() && !UICampaignPanel::tutorialCampainActive && UIManager::countUIOpen() <= 1 &&
           !LevelSceneManager::IsLoading();
}

}  // namespace redoubt
