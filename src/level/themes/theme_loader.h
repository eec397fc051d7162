#pragma once

#include "engine/assets/template.h"
#include "level/themes/asset_type.h"

namespace redoubt {

class InGameTheme;

/// Settles, before the first tick, which template each enemy and bullet has in this level, and fires `ON_THEME_LOADED`.
class ThemeLoader : public Component {
public:
    static inline Ref<ThemeLoader> Instance;

    OrderedMap<AssetType, Template<>> typeToTemplate;

    /// The theme's templates, and the default ones for the kinds it leaves alone.
    void Load(Asset<InGameTheme> newTheme = nullptr);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnStart() override;

private:
    Asset<InGameTheme> defaultTheme;
};

}  // namespace redoubt
