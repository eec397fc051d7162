#include "editor/level_sources.h"
#include "editor/themes/art_replacement_config.h"
#include "engine/scene/component.h"
#include "level/catalogue/edited_levels.h"

namespace redoubt {
namespace {

/// Redraws the named `levels` by a table when its scene starts, and saves them as the editor would.
class LevelEditorMapChanger : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(levels, _artReplacementConfig); }

    void OnStart() override {
        if (_artReplacementConfig) ProcessLevels();
    }

private:
    void ProcessLevels() const {
        for (const std::string& name : levels) {
            if (name.empty()) continue;
            LevelConfigSO level = LevelSources::Load(name, "");
            _artReplacementConfig->UpdateLevelLayout(level.Layout);
            EditedLevels::Store(LevelSources::Branch(""), name, level);
        }
    }

    std::vector<std::string> levels;
    Asset<ArtReplacementConfigSO> _artReplacementConfig;
};

}  // namespace

REGISTER_COMPONENT(LevelEditorMapChanger);

}  // namespace redoubt
