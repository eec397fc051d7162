#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/boot/base_initializer.h"
#include "app/screens/ui_screen.h"
#include "engine/text/lettering.h"

namespace redoubt {

class ExtraPowerUIItem;
class HangarSubUpgradeBtn;
class UISystem;
struct IAPItemData;
struct IAPOfferPackItemData;
enum class ContentMode;
enum class IAPCurrencyItemType;

/// The screen that answers the language key.
class ILanguageChanger {
public:
    virtual ~ILanguageChanger() = default;
    virtual void SelectNextLanguage() = 0;
};

/// The one way to open and close screens. It keeps the stack of the open ones and hands the back key to the one in
/// front.
class UIManager : public Manager<UIManager> {
public:
    using Action = std::function<void()>;

    UIManager();
    ~UIManager() override;

    /// While a rewarded advertisement shows, when losing the focus must not pause the match.
    static inline bool isAdShow = false;

    /// `UIManager::Open<BasicDialog>(ScreenIds::UIBasicDialogPopUp)->Show(...)`. Empty if the screen is no `T`, or has
    /// no template, which is logged.
    template <class T = UIScreen>
    static Ref<T> Open(ScreenIds id, ScreenLocationTypes layer = ScreenLocationTypes::PopUp) {
        return OpenPanel(id, layer).Value().template As<T>();
    }
    /// Opens after a delay in real seconds; without one the screen is open when this returns.
    static TaskOf<Ref<UIScreen>> OpenPanel(ScreenIds id, ScreenLocationTypes layer, float delay = 0,
                                           UIScreen::Callback onShowFinished = {});
    /// The screen counts as closed at once, although its animation has yet to run. Harmless if it is not open.
    static void ClosePanel(ScreenIds id);
    /// Closes from the top down to the main menu, or to a screen that the player has to answer.
    static void CloseAllInMainMenu();
    /// What the back key does: the screen in front handles it. With no screen open it fires `ON_BACK_BUTTON_PRESSED`.
    static void GoBack();
    /// The one the player sees on top: the latest of the frontmost layer. Empty while none is open.
    static Ref<UIScreen> FrontScreen();
    /// Whether the back key, given to that screen, reaches it. Those that end by themselves, or must be left by
    /// their own buttons, let it be.
    static bool TakesBackKey(ScreenIds id);

    static bool IsInitialized() { return static_cast<bool>(Instance); }
    /// Oldest first. A screen that was opened twice stands in it twice.
    static const std::vector<Ref<UIScreen>>& OpenScreens() { return _openPanelsStack; }
    static bool IsAnyUIOpen() { return !_openPanelsStack.empty(); }
    static int countUIOpen() { return static_cast<int>(_openPanelsStack.size()); }
    static bool IsShowingUI(ScreenIds id) { return static_cast<bool>(FindOpen(id)); }
    /// Moves an open screen to the top of the stack, as a lesson does over what it has just opened beneath itself.
    static void RaiseToTop(Ref<UIScreen> screen);
    /// Empty unless it is open.
    template <class T = UIScreen>
    static Ref<T> GetOpenUI(ScreenIds id) {
        return FindOpen(id).As<T>();
    }

    static void AddScreenParent(ScreenLocationTypes layer, Ref<Object> parent);
    static Ref<Object> GetScreenParent(ScreenLocationTypes layer);
    /// Takes over a screen that was built as part of a scene. It does not join the stack.
    static void AddPersistScreen(Ref<UIScreen> screen, ScreenIds id, ScreenLocationTypes layer, bool hideAtStart);

    // Openers that choose the screen for a situation and set it up. Any action may be empty.

    static void ShowBasicDialog(const Wording& message, Action onClick = {});
    /// `onClick` runs once: when the player gives up waiting, or at `HideLoadingDialog`.
    static void ShowLoadingDialog(const Wording& message, Action onClick = {});
    static void HideLoadingDialog();

    static void ShowGameOverBanner(ContentMode mode);
    static void ShowVictoryBanner(ContentMode mode);
    static void ShowForceUpdate(bool isForce, bool isRewardPage, int reward);

    /// At the section or product of that id, or at the top.
    static void OpenStoreScreen(const std::string& id = "", Action onClose = {});
    static void RefreshStoreCategories();
    static void OpenPurchaseSuccessfulDialog(const IAPItemData& data,
                                             ScreenLocationTypes layer = ScreenLocationTypes::Purchase);
    /// Offers what covers a shortfall of `value` in that currency.
    static void OpenMiniShop(IAPCurrencyItemType type, int value, Action onClose = {});
    static void OpenShopDialog(const Wording& message);
    static void ShowOfferPack(const IAPOfferPackItemData& data);

    static void OpenMiniHangar(Ref<ExtraPowerUIItem> item);
    static void OpenDeliveryDialog(int token, const std::string& hash, Ref<HangarSubUpgradeBtn> button);

    void Describe(Fields& fields) override;
    void FrameUpdate() override;

private:
    void Initialize() override;
    TaskOf<Ref<UIScreen>> OpenAfter(float delay, ScreenIds id, ScreenLocationTypes layer,
                                    UIScreen::Callback onShowFinished);
    static Ref<UIScreen> FindOpen(ScreenIds id);

    static inline std::vector<Ref<UIScreen>> _openPanelsStack;
    std::unique_ptr<UISystem> _uiSystem;
    Ref<Object> _tutorialManager_V2;
    Ref<ILanguageChanger> _languageSelectScreen;
    bool _backKeyHeld = false;
    bool _languageKeyHeld = false;
};

}  // namespace redoubt
