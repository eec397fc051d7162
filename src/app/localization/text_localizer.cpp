/*
 * Wraps the translations and the saved language in static calls, and dresses a label to suit the
 * current language. The component part listens for language changes only while it is active, and
 * Adjust reads the settings afresh for each one.
 */
#include "app/localization/text_localizer.h"

#include "app/localization/font_setting_metadata.h"
#include "base/log.h"
#include "engine/text/lettering.h"
#include "state/game_state_manager.h"

namespace redoubt {

REGISTER_COMPONENT(TextLocalizer);

std::string TextLocalizer::GetStringFromMainTable(std::string_view key) {
    return Translations::Get(key);
}

void TextLocalizer::SetLocale(std::string_view code) {
    if (!Translations::Select(code)) return Log::Warning("There is no language '{}'; keeping '{}'", code, LocaleCode());
    // Reached only after the selection succeeded, so an unknown code is not saved from here.
    GameStateManager::SetLocaleCodeAndSave(code);
}

std::string TextLocalizer::LocaleCode() {
    return std::string(Translations::Current().code);
}

void TextLocalizer::PrintAllMainTableEntries() {
    const std::vector<std::string> keys = Translations::Keys();
    if (keys.empty()) Log::Warning("Main table not found!");
    for (const std::string& key : keys) Log::Info("Key: {0}, Value: {1}", key, Translations::Get(key));
}

void TextLocalizer::Describe(Fields& fields) {
    FIELDS(fontType, UseLocaleCharacterSpacing, _text);
}

void TextLocalizer::OnActivated() {
    Translations::LanguageChanged().Connect(this, &TextLocalizer::Adjust);
    // A change made while this was inactive was not heard, so each activation adjusts the label
    // anew.
    Adjust();
}

void TextLocalizer::OnDeactivated() {
    Translations::LanguageChanged().Disconnect(this);
}

void TextLocalizer::Adjust() {
    const FontSettingMetadata& settings = FontSettingMetadata::Of(LocaleCode());
    const FontLook& look = settings.LookFor(fontType);
    // A width of 0 also switches the outline off.
    _text->outline = look.outlineWidth > 0;
    _text->outlineWidth = look.outlineWidth;
    _text->shadow = look.shadow;
    if (UseLocaleCharacterSpacing) _text->characterSpacing = settings.CharacterSpacing;
}

}  // namespace redoubt
