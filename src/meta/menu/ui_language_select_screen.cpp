#include "app/localization/text_localizer.h"
#include "app/screens/ui_manager.h"
#include "engine/ui/button.h"

namespace redoubt {

/// Lets the player choose the language.
class UILanguageSelectScreen : public UIScreen, public ILanguageChanger {
public:
    void Describe(Fields& fields) override { FIELDS(_english, _persian); }

    void OnCreated() override {
        _english->Clicked.Connect(this, [this] { Choose("en"); });
        _persian->Clicked.Connect(this, [this] { Choose("fa"); });
    }

    void SelectNextLanguage() override { TextLocalizer::SetLocale(TextLocalizer::LocaleCode() == "en" ? "fa" : "en"); }

private:
    void Choose(std::string_view code) {
        TextLocalizer::SetLocale(code);
        Close();
    }

    Ref<Button> _english;
    Ref<Button> _persian;
};

REGISTER_COMPONENT(UILanguageSelectScreen);

}  // namespace redoubt
