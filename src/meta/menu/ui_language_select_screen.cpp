/*
 * Offers one button for each language, applies the choice and marks the current one. A button
 * passes its own language string to the callback it got in Initialize, and the screen's callback
 * calls SetLocale and then closes. SelectNextLanguage uses the same SetLocale without closing
 * anything. The marks are read back from GameStateManager rather than taken from the code that was
 * passed in.
 */
#include "app/boot/platform_specific.h"
#include "app/localization/text_localizer.h"
#include "app/screens/ui_manager.h"
#include "engine/ui/button.h"
#include "online/notifications/notif_manager.h"
#include "state/game_state_manager.h"

namespace redoubt {

namespace {

/// The button of one language, with a mark while that is the chosen one.
class EachLanguageButton : public Component {
public:
    void Initialize(std::function<void(const std::string&)> onSelect) {
        _selectButton->Clicked.Connect(this, [this, onSelect] { onSelect(_languageString); });
    }

    const std::string& GetLanguageString() const { return _languageString; }
    void CheckButtonSelect(std::string_view localeCode) { _selectionObj->SetActive(localeCode == _languageString); }

    void Describe(Fields& fields) override { FIELDS(_languageString, _selectionObj, _selectButton); }

private:
    std::string _languageString;
    Ref<Object> _selectionObj;
    Ref<Button> _selectButton;
};

/// Lets the player choose the language.
class UILanguageSelectScreen : public UIScreen, public ILanguageChanger {
public:
    void Describe(Fields& fields) override { FIELDS(_closeButtons, _languageButtons, _faLanguageButton); }

    void OnCreated() override {
        for (const auto& button : _closeButtons) button->Clicked.Connect(this, [this] { Close(); });
        for (const auto& button : _languageButtons) {
            button->Initialize([this](const std::string& code) {
                SetLocale(code);
                Close();
            });
        }
    }

    void SelectNextLanguage() override {
        // With no buttons, the wrap below would end on begin() of an empty list, which must not be
        // dereferenced.
        if (_languageButtons.empty()) return;
        auto next = std::ranges::find(_languageButtons, GameStateManager::GetLocaleCode(),
                                      [](const auto& button) { return button->GetLanguageString(); });
        // An unknown code and the last button both lead to the first one: of three buttons, index
        // 2 steps to the end and wraps to 0. The end test comes first because the end iterator
        // must not be incremented.
        if (next == _languageButtons.end() || ++next == _languageButtons.end()) next = _languageButtons.begin();
        SetLocale((*next)->GetLanguageString());
    }

private:
    void Initialize() override {
        _faLanguageButton->SetActive(PlatformSpecific::IsInsideCountry());
        // The screen is placed at boot, before the record is loaded.
        if (GameStateManager::State) MarkChosenLanguage();
    }

    // The marks come last, since they compare each button with the stored locale code and would
    // otherwise show the previous choice.
    void SetLocale(const std::string& code) {
        TextLocalizer::SetLocale(code);
        NotifManager::OnLanguageChanged();
        MarkChosenLanguage();
    }

    void MarkChosenLanguage() {
        for (const auto& button : _languageButtons) button->CheckButtonSelect(GameStateManager::GetLocaleCode());
    }

    std::vector<Ref<Button>> _closeButtons;
    std::vector<Ref<EachLanguageButton>> _languageButtons;
    Ref<Object> _faLanguageButton;
};

REGISTER_COMPONENT(EachLanguageButton);
REGISTER_COMPONENT(UILanguageSelectScreen);

}  // namespace

}  // namespace redoubt
