#pragma once

#include "editor/settings/shell_settings.h"
#include "engine/scene/component.h"

namespace redoubt {

class Label;
class LevelEditorChangeThemeUI;
class LevelInfoUI;
class WavesInfoUI;

/// Shows the panels that the section and the tool call for, and carries the numbers between them and the edited level.
class LevelEditorUI : public Component {
public:
    void ShowThemeChanger() const;
    /// A dialog waits for its answer.
    bool IsAsking() const;
    /// Takes what the open panel shows into the level, as one edit. If it cannot be read the designer is told, and the
    /// panel goes back to the level's values.
    void TakePanelValues();

    void Describe(Fields& fields) override;
    void OnActivated() override;

private:
    void OnSectionSwitch(const LevelEditorSectionData& section);
    void OnSwitchTool(LevelEditorToolType tool);
    /// One thing at a time: a text field lets go of the key itself, a dialog is answered no, and otherwise the editor
    /// asks whether to leave, as its Exit button does.
    void OnBackKey();
    void Refresh();

    Ref<Object> _cellPickerUI;
    Ref<Object> _layersUI;
    Ref<Object> _waypointsUI;
    Ref<Object> _helicoptersUI;
    Ref<Object> _loadUI;
    Ref<LevelInfoUI> _levelInfoUI;
    Ref<WavesInfoUI> _wavesInfoUI;
    Ref<LevelEditorChangeThemeUI> _changeThemeUI;
    Ref<Label> _hint;
};

}  // namespace redoubt
