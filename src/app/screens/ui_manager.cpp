/*
 * Opens, closes and orders screens around one static stack, while `UISystem` finds or creates them
 * and does the showing and closing. `OpenPanel` passes through `OpenAfter`, which pushes a screen
 * before showing it; `ClosePanel` removes its entries before closing it. Each frame the keys are
 * polled, and Escape goes through `GoBack` to the screen in front, which is chosen by layer first
 * and age second. Opening, closing and layer calls need `Instance`, whereas the stack can be read
 * without it.
 */
#include "app/screens/ui_manager.h"

#include <algorithm>
#include <ranges>

#include "app/analytics/log_manager.h"
#include "app/events/event_manager.h"
#include "app/screens/ui_system.h"
#include "engine/input/input.h"
#include "engine/text/text_input.h"
#include "liveops/tutorials/tutorial_manager_v2.h"
#include "liveops/updates/force_update_dialog.h"
#include "platform/ads/sandbox_ad.h"

namespace redoubt {

REGISTER_COMPONENT(UIManager);

namespace {

/// These end by themselves, or must be left by their own buttons.
bool IgnoresBackKey(ScreenIds id) {
    using enum ScreenIds;
    // A screen not listed here takes the back key, so a new one that the player must answer has to
    // be added.
    switch (id) {
        case UISplashScreen:
        case UILoadingScreen:
        case SimpleCover:
        case UIStorySequenceLevel:
        case UITutorialScreen:
        case EventAntiAirCraftTutorial:
        case HangarTutorialManager:
        case HangarTutorialManager2:
        case SaveWaveTutorial:
        case SeasonTutorial:
        case UIPrivacyPolicyScreen:
        case UIFreeSaveWaveDialogPopUp:
        case UIForceUpdateRewardDialogPopUp:
        case UIEndEventDialogPopUp:
        case UILoadSavedGameDialogPopUp:
        case UIGameOverBannerScreen:
        case UIGameOverBannerEventScreen:
        case UIGameOverBannerEndlessScreen:
        case UIGameOverBannerConveyorBeltScreen:
        case UIGameOverBannerConveyorModeScreen:
        case UINormalVictoryScreen:
        case UIVipPassVictoryScreen:
        case UIEventVictoryScreen:
        case UITrainVictoryScreen:
        case UIConveyorBeltVictoryScreen:
        case UIConveyorModeVictoryScreen: return true;
        default: return false;
    }
}

/// Layers are drawn in the order of their objects, and a screen in front of those that opened before it in its layer.
int LayerOrder(const Ref<UIScreen>& screen) {
    const Ref<Object> layer = screen->Host().Parent();
    return layer ? layer->SiblingIndex() : -1;
}

// The type is tested before the id: an update dialog stays only if it is forced, and a mere notice
// is closed with the rest.
bool StaysInMainMenu(const UIScreen& screen) {
    if (const auto* update = dynamic_cast<const ForceUpdateDialog*>(&screen)) return update->IsForced();
    const ScreenIds id = screen.ScreenId();
    return id == ScreenIds::UIMainMenu || id == ScreenIds::UILoadSavedGameDialogPopUp ||
           id == ScreenIds::UIPrivacyPolicyScreen;
}

}  // namespace

UIManager::UIManager() = default;
// Defined here because the header only declares `UISystem`, and the `unique_ptr` needs the full
// type to destroy it.
UIManager::~UIManager() = default;

void UIManager::Describe(Fields& fields) {
    FIELDS(_tutorialManager_V2, _languageSelectScreen);
}

void UIManager::Initialize() {
    // Created before the tutorial object is activated, so that code started by the activation
    // finds it in place.
    _uiSystem = std::make_unique<UISystem>(*Asset<UIResourceData>::Load("app/UIResourceData"));
    _tutorialManager_V2->SetActive(true);
}

void UIManager::FrameUpdate() {
    // `IsAnyUIOpen` and `countUIOpen` go by the size of the stack, so empty entries must not
    // linger.
    std::erase(_openPanelsStack, nullptr);
    // A held key repeats: it would close one screen after another, or switch the language back and forth.
    const bool backRepeats = std::exchange(_backKeyHeld, Input::KeyIsHeld(Key::Escape));
    // In the first frame of a press the old value is false and the key acts; in the next it is
    // true and the key is ignored. Both flags are updated before the tutorial check, so a key held
    // since a lesson does not act when the lesson ends.
    const bool languageRepeats = std::exchange(_languageKeyHeld, Input::KeyIsHeld(Key::I));
    if (TutorialManagerV2::IsActive()) return;
    if (Input::KeyWentDown(Key::Escape) && !backRepeats) GoBack();
    if (Input::KeyWentDown(Key::I) && !languageRepeats && !TextInput::AnyHasFocus()) {
        _languageSelectScreen->SelectNextLanguage();
    }
}

TaskOf<Ref<UIScreen>> UIManager::OpenPanel(ScreenIds id, ScreenLocationTypes layer, float delay,
                                           UIScreen::Callback onShowFinished) {
    // Logged at the request, so before any delay and even if no screen is found.
    LogManager::EnteringPage(NameOf(id));
    return Instance->OpenAfter(delay, id, layer, std::move(onShowFinished));
}

TaskOf<Ref<UIScreen>> UIManager::OpenAfter(float delay, ScreenIds id, ScreenLocationTypes layer,
                                           UIScreen::Callback onShowFinished) {
    // Without a delay nothing is awaited, which lets `Open` read the result immediately.
    if (delay > 0) co_await RealSeconds(delay);
    const Ref<Object> parent = GetScreenParent(layer);
    const Ref<UIScreen> screen = _uiSystem->FindOrCreate(id);
    if (screen) {
        // On the stack before its hooks run, so that what they open lies above it.
        _openPanelsStack.push_back(screen);
        UISystem::Show(*screen, parent, std::move(onShowFinished));
    }
    co_return screen;
}

void UIManager::ClosePanel(ScreenIds id) {
    // Every entry of that id goes, so closing A in [A, B, A] leaves [B]. Whatever the closing sets
    // off already finds the screen gone from the stack.
    std::erase_if(_openPanelsStack, [id](const Ref<UIScreen>& screen) { return !screen || screen->ScreenId() == id; });
    Instance->_uiSystem->Close(id);
}

// Stops at the first screen that stays, leaving those beneath it open as well. The loop relies on
// `Close` taking the screen off the stack.
void UIManager::CloseAllInMainMenu() {
    while (IsAnyUIOpen() && !StaysInMainMenu(*_openPanelsStack.back())) _openPanelsStack.back()->Close();
}

void UIManager::GoBack() {
    if (SandboxAd::IsShowing()) return SandboxAd::CloseShowing();
    const Ref<UIScreen> top = FrontScreen();
    if (!top) return EventManager::Fire(EventKeys::ON_BACK_BUTTON_PRESSED);
    // If the front screen ignores the key, nothing else gets it: neither the screen behind nor the
    // event.
    if (TakesBackKey(top->ScreenId())) top->HandleBackButtonPressed();
}

// `max_element` answers the first of equals, so the reversed view yields the latest. With A in
// layer 1, B and C in layer 3 and D in layer 2, opened in that order, C is in front. Empty entries
// go first because `LayerOrder` dereferences each screen.
Ref<UIScreen> UIManager::FrontScreen() {
    std::erase(_openPanelsStack, nullptr);
    if (!IsAnyUIOpen()) return nullptr;
    // A popup that opened after a notice lies under it, in a lower layer.
    return *std::ranges::max_element(_openPanelsStack | std::views::reverse, {}, LayerOrder);
}

bool UIManager::TakesBackKey(ScreenIds id) {
    return !IgnoresBackKey(id);
}

void UIManager::RaiseToTop(Ref<UIScreen> screen) {
    const auto found = std::ranges::find(_openPanelsStack, screen);
    // Raising B in [A, B, C, D] gives [A, C, D, B]; the others keep their order. A screen that is
    // not open changes nothing.
    if (found != _openPanelsStack.end()) std::rotate(found, found + 1, _openPanelsStack.end());
}

Ref<UIScreen> UIManager::FindOpen(ScreenIds id) {
    for (const Ref<UIScreen>& screen : _openPanelsStack) {
        if (screen && screen->ScreenId() == id) return screen;
    }
    return nullptr;
}

void UIManager::AddScreenParent(ScreenLocationTypes layer, Ref<Object> parent) {
    Instance->_uiSystem->AddScreenParent(layer, parent);
}

Ref<Object> UIManager::GetScreenParent(ScreenLocationTypes layer) {
    return Instance->_uiSystem->GetScreenParent(layer);
}

void UIManager::AddPersistScreen(Ref<UIScreen> screen, ScreenIds id, ScreenLocationTypes layer, bool hideAtStart) {
    Instance->_uiSystem->AddPersistScreen(screen, id, layer, hideAtStart);
}

}  // namespace redoubt
