#pragma once

#include <string>
#include <vector>

#include "editor/undo_history.h"
#include "engine/scene/component.h"
#include "records/cell_kinds.h"

namespace redoubt {

class BaseCell;
class LevelEditorCameraZoneSelection;
class LevelEditorData;
class LevelEditorGrid;
class LevelEditorLayers;
class LevelEditorTools;
class LevelEditorUI;
struct LevelConfigSO;
enum class LevelEditorOptionType;

/// The level editor: it starts the scene's other parts, owns the cells on the board and carries out the commands that
/// concern a level as a whole. A command that cannot be carried out says so in the popup and changes nothing.
class LevelEditor : public Component {
public:
    /// Only in the editor's scene.
    static inline Ref<LevelEditor> Instance;

    /// In the order of their making. They, not the model's records, are the truth about the board.
    const std::vector<Ref<BaseCell>>& Cells() const { return _cells; }
    LevelEditorData& Data() const;
    LevelEditorUI& UI() const;

    /// A cell like this one. Empty for a type that levels do not store.
    Ref<BaseCell> AddCell(const BaseCell& cellTemplate, Vec2 position);
    /// Makes a cell that has just come onto the board clickable, as far as the active layer allows.
    void SetupNewCell(Ref<BaseCell> cell);
    void RemoveCell(Ref<BaseCell> cell);
    void ClearCells(bool clearHistory);

    /// Both need a level of that name among the shipped ones. An empty branch is the default one.
    void Load(const std::string& levelName, const std::string& branch);
    void Save(const std::string& levelName, const std::string& branch);
    /// Back to the menu, with an empty board and history.
    void Exit();

    /// The level as it stands.
    LevelConfigSO ExtractData() const;
    void Copy() const;
    bool Paste(const std::string& json);
    void PasteFromClipBoard();
    void ChangeTheme(CellTheme theme);

    /// On `ON_LEVEL_EDITOR_RECORD_CHANGE`, which whoever completes an edit fires.
    void Record();
    void Undo();
    void Redo();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void OnStart() override { Init(); }

private:
    void Init();
    void UseOption(LevelEditorOptionType option);
    void Show(const LevelConfigSO& level);
    /// Makes what is on the board the only snapshot.
    void RestartHistory();

    Ref<LevelEditorGrid> _grid;
    Ref<LevelEditorData> _data;
    Ref<LevelEditorLayers> _layers;
    Ref<LevelEditorUI> _ui;
    Ref<LevelEditorTools> _tools;
    Ref<LevelEditorCameraZoneSelection> _cameraZoneSelection;
    Ref<LevelEditorCameraZoneSelection> _initCameraZoneSelection;
    std::vector<Ref<BaseCell>> _cells;
    UndoHistory _history;
};

}  // namespace redoubt
