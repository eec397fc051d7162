#pragma once

#include "editor/settings/shell_settings.h"
#include "engine/scene/component.h"

namespace redoubt {

class LevelEditorTool;

/// Keeps one of the section's tools in hand, and passes the editor's clicks on to it. The tools are its children.
class LevelEditorTools : public Component {
public:
    /// Makes the tool in hand let go, as it must before the board is rebuilt.
    void ClearSelection();

    void OnActivated() override;

private:
    void OnSectionSwitch(const LevelEditorSectionData& section);
    void SwitchTo(LevelEditorToolType type);
    void PutDown();
    template <class Key, class Handler>
    void PassOn(const Key& click, Handler handler);

    const LevelEditorSectionData* _section = nullptr;
    Ref<LevelEditorTool> _activeTool;
};

}  // namespace redoubt
