#pragma once

#include "engine/assets/asset.h"
#include "engine/text/lettering.h"

namespace redoubt {

enum class FontType;

/// The typeface follows from the letters, so what sets one font apart from another is its edge.
struct FontLook {
    float outlineWidth = 0;  ///< In ems; 0 for none.
    bool shadow = false;

    void Describe(Fields& fields) { FIELDS(outlineWidth, shadow); }
};

/// How the letters of one language are set. Every language has one in data/config/locales.yaml.
struct FontSettingMetadata : DataAsset {
    FontLook Font;
    FontLook Font_Outline;
    FontLook Font_Outline2;
    FontLook Font_Shadow;
    FontLook Font_Outline_Shadow;
    TextAlign Alignment = TextAlign::Start;
    float CharacterSpacing = 0;

    static const FontSettingMetadata& Of(const std::string& localeCode);

    const FontLook& LookFor(FontType type) const;

    void Describe(Fields& fields) override;
};

}  // namespace redoubt
