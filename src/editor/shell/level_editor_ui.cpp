/*
 * Switches panels on and off as the section and tool events arrive, and carries values both ways
 * between the open info panels and the edited level. `Refresh` writes the level into the panels;
 * `TakePanelValues` reads them back and records an edit if something changed. The back key is
 * handled here too, with the popup and the theme changer coming before the exit question.
 */
#include "editor/shell/level_editor_ui.h"

#include "app/events/event_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "editor/level_editor.h"
#include "editor/level_editor_data.h"
#include "editor/panels/level_info_ui.h"
#include "editor/panels/waves_info_ui.h"
#include "editor/settings/level_editor_config.h"
#include "editor/shell/level_editor_popup.h"
#include "editor/themes/change_theme_ui.h"
#include "engine/text/label.h"
#include "engine/text/text_input.h"

namespace redoubt {

REGISTER_COMPONENT(LevelEditorUI);

void LevelEditorUI::Describe(Fields& fields) {
    FIELDS(_cellPickerUI, _layersUI, _waypointsUI, _helicoptersUI, _loadUI, _levelInfoUI, _wavesInfoUI, _changeThemeUI,
           _hint);
}

void LevelEditorUI::OnActivated() {
    EventManager::SubscribeWhileActive(EventKeys::ON_LEVEL_EDITOR_SECTION_SWITCH, this,
                                       &LevelEditorUI::OnSectionSwitch);
    EventManager::SubscribeWhileActive(EventKeys::ON_LEVEL_EDITOR_TOOL_SWITCH, this, &LevelEditorUI::OnSwitchTool);
    EventManager::SubscribeWhileActive(EventKeys::ON_LEVEL_EDITOR_REFRESH_LEVELINFO, this, [this] { Refresh(); });
    EventManager::SubscribeWhileActive(EventKeys::ON_BACK_BUTTON_PRESSED, this, &LevelEditorUI::OnBackKey);
}

void LevelEditorUI::OnBackKey() {
    if (TextInput::AnyHasFocus() || LevelSceneManager::IsLoading()) return;
    LevelEditorPopup& popup = *LevelEditorPopup::Instance;
    // The popup is tested before the theme changer, so if both are open this press goes to the
    // popup alone.
    if (popup.IsShown()) return popup.Dismiss();
    if (_changeThemeUI->IsRunning()) return _changeThemeUI->OnBackKey();
    popup.Confirm(LevelEditorPopupTextLeys::TEXT_EXIT, [] { LevelEditor::Instance->Exit(); });
}

void LevelEditorUI::OnSectionSwitch(const LevelEditorSectionData& section) {
    _loadUI->SetActive(section.IsLoadAvailable);
    _layersUI->SetActive(section.IsLayersAvailable);
    _waypointsUI->SetActive(section.IsWaypointsAvailable);
    _helicoptersUI->SetActive(section.IsHelicoptersAvailable);
    _levelInfoUI->SetActive(section.IsInfoAvailable);
    _wavesInfoUI->SetActive(section.IsWavesAvailable);
    // The picker belongs to the place tool, so it stays shut until a tool switch opens it; that
    // switch has to come after this one.
    _cellPickerUI->SetActive(false);
    _hint->SetText(section.Hint.Text());
    // Comes after the panels are switched, as `Refresh` fills just those that are running.
    Refresh();
}

void LevelEditorUI::OnSwitchTool(LevelEditorToolType tool) {
    _cellPickerUI->SetActive(tool == LevelEditorToolType::Place);
    _hint->SetKey(LevelEditorConfig::Get().ToolbarData.Of(tool).Hint);
}

void LevelEditorUI::Refresh() {
    const LevelData& level = LevelEditorData::Current().Level();
    if (_levelInfoUI->IsRunning()) _levelInfoUI->Refresh(level);
    if (_wavesInfoUI->IsRunning()) _wavesInfoUI->Refresh(level);
}

void LevelEditorUI::TakePanelValues() {
    LevelEditorData& model = LevelEditorData::Current();
    LevelConfigSO level = model.ToLevelAsset();
    // The panels write into `level`, an asset made from the model; its JSON before and after shows
    // whether they changed anything.
    const std::string before = level.GetJSON();
    try {
        if (_levelInfoUI->IsRunning()) _levelInfoUI->ExtractData(level);
        if (_wavesInfoUI->IsRunning()) _wavesInfoUI->ExtractData(level);
    } catch (const InvalidInput&) {
        // Leaving here skips `SetValues`, so values read before the bad one are dropped too;
        // closing the notice refills the panels.
        return LevelEditorPopup::Instance->Notify(LevelEditorPopupTextLeys::ERROR_INVALID_INPUT, [this] { Refresh(); });
    }
    // Without this, taking unchanged values would be recorded as an edit.
    if (level.GetJSON() == before) return;
    model.SetValues(level);
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_RECORD_CHANGE);
}

void LevelEditorUI::ShowThemeChanger() const {
    _changeThemeUI->Show();
}

bool LevelEditorUI::IsAsking() const {
    return LevelEditorPopup::Instance->IsShown() || _changeThemeUI->IsRunning();
}

}  // namespace redoubt
