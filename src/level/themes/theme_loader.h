#pragma once

#include <map>

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "level/themes/asset_type.h"

namespace redoubt {

/// The looks of the running level's theme.
class ThemeLoader : public Component {
public:
    static inline Ref<ThemeLoader> Instance;

    OrderedMap<AssetType, Template<>> typeToTemplate;
};

}  // namespace redoubt
