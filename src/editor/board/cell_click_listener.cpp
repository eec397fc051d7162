/*
 * Gives a cell without a collider a child object whose box matches the cell's sprite, and takes it
 * away again.
 */
#include "editor/board/cell_click_listener.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "level/board/base_cell.h"

namespace redoubt {

void LevelEditorCellClickListener::AddTo(BaseCell& cell) {
    if (cell.Host().GetInChildren<Collider>()) return;
    const Ref<Object> area = Object::Create("ClickArea", cell.GetSprite()->Host());
    area->Add<BoxCollider>();
    // Fitted at once, so the box has its size before the first LateUpdate.
    area->Add<LevelEditorCellClickListener>()->FitPicture();
}

void LevelEditorCellClickListener::RemoveFrom(BaseCell& cell) {
    // A cell with a collider of its own was given no listener, so nothing is destroyed there.
    if (const auto listener = cell.Host().GetInChildren<LevelEditorCellClickListener>()) listener->Host().Destroy();
}

void LevelEditorCellClickListener::FitPicture() {
    const Rect picture = Host().GetInParents<Sprite>()->LocalBounds();
    Get<BoxCollider>()->SetSize(picture.Size());
    Get<BoxCollider>()->SetOffset(picture.Centre());
}

}  // namespace redoubt
