#pragma once

#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "level/themes/asset_type.h"

namespace redoubt {

/// A set of looks for enemies and bullets, which a level asks for by its `name`.
class InGameTheme : public DataAsset {
public:
    std::string name;
    OrderedMap<AssetType, Template<>> assetToTemplate;

    /// Empty if the theme leaves that kind alone.
    Template<> findByType(AssetType type) const;

    void Describe(Fields& fields) override;
};

class InGameThemeRepo : public DataAsset {
public:
    static Asset<InGameThemeRepo> Instance() { return Asset<InGameThemeRepo>::Load("level/InGameThemeRepo"); }

    /// Empty if none has exactly that name.
    Asset<InGameTheme> getTheme(const std::string& name) const;

    void Describe(Fields& fields) override;

private:
    std::vector<Asset<InGameTheme>> themes;
};

}  // namespace redoubt
