/*
 * Carries out the editor's commands on whole levels and keeps the list of cells on the board.
 * Levels come in through Obtain, go onto the board through Show, and are read back by ExtractData,
 * which joins the data component's asset with the bounds of the two camera zones. Completed edits
 * fire the record event, on which Record stores a JSON snapshot; Undo and Redo paste such
 * snapshots back. The first snapshot also depends on that event, so OnActivated must have
 * subscribed before Init runs.
 */
#include "editor/level_editor.h"

#include "app/events/event_manager.h"
#include "app/pools/pool_object_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "app/scenes/scene_names.h"
#include "app/toasts/toast_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "editor/board/camera_zone.h"
#include "editor/board/cell_click_listener.h"
#include "editor/board/level_editor_camera.h"
#include "editor/board/level_editor_grid.h"
#include "editor/board/level_editor_layers.h"
#include "editor/input/level_editor_input.h"
#include "editor/level_editor_data.h"
#include "editor/level_sources.h"
#include "editor/settings/level_editor_config.h"
#include "editor/shell/level_editor_popup.h"
#include "editor/shell/level_editor_ui.h"
#include "editor/shell/sections_ui.h"
#include "editor/tools/level_editor_tools.h"
#include "engine/text/translations.h"
#include "level/board/base_cell.h"
#include "level/board/level_layout_extractor.h"
#include "level/catalogue/edited_levels.h"
#include "level/themes/cell_theme_changer.h"
#include "platform/desktop/desktop.h"

namespace redoubt {
namespace {

constexpr float kGlideToLevelSeconds = 0.3f;

/// Nothing, once the designer has been told, if the level cannot be had.
std::optional<LevelConfigSO> Obtain(auto read) {
    // The read is passed in as a callable so that it runs inside this try block. Exceptions other
    // than the two caught here go on to the caller.
    try {
        return read();
    } catch (const LevelTooLarge& error) {
        Log::Warning("The editor cannot hold that level: {}", error.what());
        const std::string limits =
            Format(Translations::Get(LevelEditorPopupTextLeys::ERROR_TOO_LARGE), LayoutLimits::kMostCells,
                   LayoutLimits::kMostPaths, LayoutLimits::kMostPointsOnAPath);
        LevelEditorPopup::Instance->Show(limits, false, Translations::Get(LevelEditorPopupTextLeys::BUTTON_YES), "");
        return std::nullopt;
    } catch (const DataError& error) {
        Log::Warning("The editor cannot use that level: {}", error.what());
        LevelEditorPopup::Instance->Notify(LevelEditorPopupTextLeys::ERROR_INVALID_LEVEL);
        return std::nullopt;
    }
}

}  // namespace

REGISTER_COMPONENT(LevelEditor);

void LevelEditor::Describe(Fields& fields) {
    FIELDS(_grid, _data, _layers, _ui, _tools, _cameraZoneSelection, _initCameraZoneSelection);
}

void LevelEditor::OnCreated() {
    // A further instance connects nothing, so one press on a cell is not announced twice.
    if (Instance) return;
    Instance = this;
    BaseCell::OnPressed().Connect(this, [](Ref<BaseCell> cell) {
        if (LevelEditorInput::CanClick()) EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_CLICK_CELL, cell);
    });
}

void LevelEditor::OnActivated() {
    EventManager::SubscribeWhileActive(EventKeys::ON_LEVEL_EDITOR_RECORD_CHANGE, this, &LevelEditor::Record);
    EventManager::SubscribeWhileActive(EventKeys::ON_LEVEL_EDITOR_USE_OPTION, this, &LevelEditor::UseOption);
}

void LevelEditor::UseOption(LevelEditorOptionType option) {
    switch (option) {
        case LevelEditorOptionType::ToggleGrid: return _grid->ToggleFrontGrid();
        case LevelEditorOptionType::ChangeTheme: return _ui->ShowThemeChanger();
        case LevelEditorOptionType::Undo: return Undo();
        case LevelEditorOptionType::Redo: return Redo();
        case LevelEditorOptionType::None: return;
    }
}

void LevelEditor::Init() {
    // Without ready pools the whole setup is left out, the first snapshot included.
    if (!PoolObjectManager::IsReady()) return;
    const LevelEditorConfig& config = LevelEditorConfig::Get();
    _grid->Init(config.GridData);
    LevelEditorCamera::Instance->Init(config.GridData);
    _data->Init();
    SectionsUI::Enter(config.SectionsData.Sections.front());
    _cameraZoneSelection->Init(config.CameraZoneSelectionData);
    _initCameraZoneSelection->Init(config.InitCameraZoneSelectionData);
    // Comes last because the snapshot contains the bounds that the two zones have just received.
    RestartHistory();
}

LevelEditorData& LevelEditor::Data() const {
    return *_data;
}

LevelEditorUI& LevelEditor::UI() const {
    return *_ui;
}

Ref<BaseCell> LevelEditor::AddCell(const BaseCell& cellTemplate, Vec2 position) {
    return _data->AddCell(cellTemplate, position);
}

void LevelEditor::SetupNewCell(Ref<BaseCell> cell) {
    // The click area has to come first: the layer setup switches the cell's collider on or off and
    // expects to find one.
    LevelEditorCellClickListener::AddTo(*cell);
    _cells.push_back(cell);
    _layers->SetupCellForActiveLayer(*cell);
}

void LevelEditor::RemoveCell(Ref<BaseCell> cell) {
    // Undoes SetupNewCell while the collider is still there. The cell must go back to its pool
    // opaque and clickable, since its next user may be a match.
    LevelEditorLayers::ClearLayerEffects(*cell);
    LevelEditorCellClickListener::RemoveFrom(*cell);
    cell->BackToPool();
    std::erase(_cells, cell);
}

void LevelEditor::ClearCells(bool clearHistory) {
    if (clearHistory) _history = {};
    _tools->ClearSelection();
    // RemoveCell erases from _cells, which would invalidate a loop over that vector. The exchange
    // empties the member first and lets the loop walk a separate list.
    for (const Ref<BaseCell>& cell : std::exchange(_cells, {})) RemoveCell(cell);
    _data->Reset();
}

LevelConfigSO LevelEditor::ExtractData() const {
    LevelConfigSO level = _data->ToLevelAsset();
    LevelLayout& layout = LevelLayoutExtractor::ExtractLayout(level.Layout);
    layout.CameraBounds = _cameraZoneSelection->GetBounds();
    layout.InitCamera = _initCameraZoneSelection->GetBounds();
    layout.TunnelsInfo = layout.TunnelsInfo.GetData();
    layout.BridgesInfo = layout.BridgesInfo.GetData();
    return level;
}

void LevelEditor::Show(const LevelConfigSO& level) {
    // The history is kept because Undo and Redo come through here too. Callers that want a fresh
    // one call RestartHistory afterwards.
    ClearCells(false);
    _data->Setup(level);
}

void LevelEditor::RestartHistory() {
    _history = {};
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_RECORD_CHANGE);
}

void LevelEditor::Load(const std::string& levelName, const std::string& branch) {
    // The level is read before the board is touched, so a failed load leaves the present cells and
    // history as they were.
    const auto level = Obtain([&] { return LevelSources::Load(levelName, branch); });
    if (!level) return;
    Show(*level);
    RestartHistory();
    // The target is the centre of the level's initial camera area, which MoveTo then limits to the
    // grid.
    LevelEditorCamera::Instance->MoveTo(level->Layout.InitCamera.Area().Centre(), kGlideToLevelSeconds);
}

void LevelEditor::Save(const std::string& levelName, const std::string& branch) {
    // The level to be replaced is read first, since some of its fields are carried over below. If
    // it cannot be read, nothing is stored.
    const auto replaced = Obtain([&] { return LevelSources::Load(levelName, branch); });
    if (!replaced) return;
    LevelConfigSO level = ExtractData();
    // No panel shows these, so they stay those of the level that is written over.
    level.inGameTheme = replaced->inGameTheme;
    level.ConveyorConfigIndex = replaced->ConveyorConfigIndex;
    level.isKill = replaced->isKill;
    level.BalloonWaveIndices = replaced->BalloonWaveIndices;
    level.usePoolRandomConveyor = replaced->usePoolRandomConveyor;
    if (EditedLevels::Store(LevelSources::Branch(branch), levelName, level)) {
        ToastManager::ShowLocalizedToast("LEVELEDITOR_SAVED");
    } else {
        LevelEditorPopup::Instance->Notify(LevelEditorPopupTextLeys::ERROR_NOT_SAVED);
    }
}

void LevelEditor::Exit() {
    ClearCells(true);
    LevelSceneManager::Load(SceneNames::MAIN_MENU);
}

void LevelEditor::Copy() const {
    ExtractData().CopyToClipboard();
}

// Leaves the history alone, because Undo and Redo use it to restore their own snapshots. If the
// text cannot be used, the board stays as it is and the result is false.
bool LevelEditor::Paste(const std::string& json) {
    const auto level = Obtain([&] { return LevelSources::Parse(json); });
    if (level) Show(*level);
    return level.has_value();
}

void LevelEditor::PasteFromClipBoard() {
    // A level from the clipboard starts a new history, so Undo cannot return to what was on the
    // board before.
    if (Paste(Desktop::ClipboardText())) RestartHistory();
}

void LevelEditor::ChangeTheme(CellTheme theme) {
    CellThemeChanger changer;
    changer.Init(LevelEditorConfig::Get().ThemeGroups);
    // The theme is changed on an extracted copy, and the board is then rebuilt from the result.
    // Unsaved edits survive this, but the restarted history means that Undo cannot go back past
    // it.
    LevelConfigSO level = ExtractData();
    Show(changer.ChangeTheme(theme, level));
    RestartHistory();
}

void LevelEditor::Record() {
    // Each entry is the whole level as text rather than a single difference, so restoring one
    // needs no knowledge of the edit that led to it.
    _history.Record(ExtractData().GetJSON(), LevelEditorConfig::Get().HistoryLimit);
}

void LevelEditor::Undo() {
    // With no snapshot to return to, the result is empty and the board stays unchanged. Pasting
    // fires no record event here, so the step back is not itself recorded by this method.
    if (const auto snapshot = _history.Undo()) Paste(*snapshot);
}

void LevelEditor::Redo() {
    if (const auto snapshot = _history.Redo()) Paste(*snapshot);
}

}  // namespace redoubt
