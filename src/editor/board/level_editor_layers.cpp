/*
 * Applies the active layer to the opacity and colliders of cells. A layer switch stores the id and
 * goes through the editor's cells; a cell that joins later is set up by itself from the stored id.
 */
#include "editor/board/level_editor_layers.h"

#include "app/events/event_manager.h"
#include "editor/level_editor.h"
#include "editor/settings/level_editor_config.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "level/board/base_cell.h"

namespace redoubt {
namespace {

constexpr float kDimmedAlpha = 0.5f;

void SetPresence(BaseCell& cell, float alpha, bool takesClicks) {
    cell.GetSprite()->SetAlpha(alpha);
    // The collider is used unchecked, so the cell must have one by now. LevelEditor therefore adds
    // the click area before the layer setup, and clears the layer effects before removing that
    // area.
    cell.Host().GetInChildren<Collider>()->SetEnabled(takesClicks);
}

}  // namespace

REGISTER_COMPONENT(LevelEditorLayers);

void LevelEditorLayers::OnActivated() {
    EventManager::SubscribeWhileActive(EventKeys::ON_LEVEL_EDITOR_LAYER_SWITCH, this,
                                       &LevelEditorLayers::SwitchToLayer);
}

void LevelEditorLayers::SwitchToLayer(int id) {
    _activeLayerID = id;
    for (const Ref<BaseCell>& cell : LevelEditor::Instance->Cells()) SetupCellForActiveLayer(*cell);
}

void LevelEditorLayers::SetupCellForActiveLayer(BaseCell& cell) const {
    const LevelEditorLayerData& layer = LevelEditorConfig::Get().LayersData.Of(_activeLayerID);
    SetPresence(cell, layer.Includes(cell.GetCellType()) ? 1 : kDimmedAlpha, layer.TakesClicks(cell.GetCellType()));
}

void LevelEditorLayers::ClearLayerEffects(BaseCell& cell) {
    SetPresence(cell, 1, true);
}

}  // namespace redoubt
