#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace redoubt {

class Lettering;

NAMED_ENUM(FontType, Defualt, Border, Outline, Shadow, Shadow_Border);

/// The game's way to its texts and its language. A label that only shows a text is better off with `Label::SetKey`,
/// which follows the language by itself.
///
/// As a component it gives the label beside it the outline, shadow and spacing that suit the language's letters, in
/// place of the label's own.
class TextLocalizer : public Component {
public:
    /// "Missing Localization" if there is no such text.
    static std::string GetStringFromMainTable(std::string_view key);
    /// The story's lines are kept with all other texts, so their keys must differ from those.
    static std::string GetStringFromStoryTable(std::string_view key) { return GetStringFromMainTable(key); }

    /// Selects "en" or "fa" and saves the choice. Any other code keeps the language as it is.
    static void SetLocale(std::string_view code);
    static std::string LocaleCode();

    static void PrintAllMainTableEntries();

    FontType fontType = FontType::Defualt;
    bool UseLocaleCharacterSpacing = true;

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Adjust();

    Ref<Lettering> _text;
};

}  // namespace redoubt
