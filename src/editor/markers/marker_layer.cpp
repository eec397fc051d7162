/*
 * Shows or hides a layer's content as the section changes, and redraws its markers when the tool
 * does.
 */
#include "editor/markers/marker_layer.h"

#include <algorithm>

#include "app/pools/lent_children.h"
#include "engine/render/line.h"

namespace redoubt {

void MarkerLayer::Describe(Fields& fields) {
    FIELDS(_content);
}

void MarkerLayer::OnActivated() {
    EventManager::SubscribeWhileActive(
        EventKeys::ON_LEVEL_EDITOR_SECTION_SWITCH, this,
        [this](const LevelEditorSectionData& section) { _content->SetActive(section.*_isShown); });
    EventManager::SubscribeWhileActive(EventKeys::ON_LEVEL_EDITOR_TOOL_SWITCH, this, [this](LevelEditorToolType tool) {
        // Set before Refresh, which reads it to decide whether the handles take presses. Until the
        // first tool switch they take none.
        _isToolSupported = std::ranges::count(_tools, tool) > 0;
        Refresh();
    });
}

std::vector<Ref<Line>> MarkerLayer::FitMarkers(const char* poolId, int count) const {
    return FitChildren<Line>(*_content, poolId, count);
}

}  // namespace redoubt
