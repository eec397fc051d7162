/*
 * Loads the lettering settings of a language and picks from them the look that goes with a font
 * type.
 */
#include "app/localization/font_setting_metadata.h"

#include "app/localization/text_localizer.h"

namespace redoubt {

REGISTER_ASSET(FontSettingMetadata);

const FontSettingMetadata& FontSettingMetadata::Of(const std::string& localeCode) {
    return *Asset<FontSettingMetadata>::Load("config/locales/" + localeCode);
}

const FontLook& FontSettingMetadata::LookFor(FontType type) const {
    switch (type) {
        // The names cross over: Border takes Font_Outline, while Outline takes Font_Outline2.
        case FontType::Border: return Font_Outline;
        case FontType::Outline: return Font_Outline2;
        case FontType::Shadow: return Font_Shadow;
        case FontType::Shadow_Border: return Font_Outline_Shadow;
        // Defualt and any value without a case use the plain Font.
        default: return Font;
    }
}

void FontSettingMetadata::Describe(Fields& fields) {
    FIELDS(Font, Font_Outline, Font_Outline2, Font_Shadow, Font_Outline_Shadow, Alignment, CharacterSpacing);
}

}  // namespace redoubt
