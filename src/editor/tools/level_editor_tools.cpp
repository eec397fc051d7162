/*
 * Routes the editor's events to the tool in hand. A section switch puts the tool down and stores
 * the section, a tool switch picks a child that the section allows, and clicks go to whichever
 * tool is then active. So a section has to arrive before its first tool.
 */
#include "editor/tools/level_editor_tools.h"

#include "app/events/event_manager.h"
#include "app/pools/lent_children.h"
#include "editor/input/level_editor_input.h"
#include "editor/markers/level_editor_spot.h"
#include "editor/tools/level_editor_tool.h"

namespace redoubt {

REGISTER_COMPONENT(LevelEditorTools);

// Subscribes one click event to one handler of LevelEditorTool. The handler is a pointer to a
// virtual method, so the active tool's own override runs. The tool is looked up at the click,
// which lets one subscription serve them all.
template <class Key, class Handler>
void LevelEditorTools::PassOn(const Key& click, Handler handler) {
    EventManager::SubscribeWhileActive(click, this, [this, handler](const auto& clicked) {
        if (_activeTool && LevelEditorInput::CanClick()) std::invoke(handler, *_activeTool, clicked);
    });
}

void LevelEditorTools::OnActivated() {
    using namespace EventKeys;
    EventManager::SubscribeWhileActive(ON_LEVEL_EDITOR_SECTION_SWITCH, this, &LevelEditorTools::OnSectionSwitch);
    EventManager::SubscribeWhileActive(ON_LEVEL_EDITOR_TOOL_SWITCH, this, &LevelEditorTools::SwitchTo);
    PassOn(ON_LEVEL_EDITOR_CLICK_GRID, &LevelEditorTool::OnGridClick);
    PassOn(ON_LEVEL_EDITOR_CLICK_CELL, &LevelEditorTool::OnCellClick);
    PassOn(ON_LEVEL_EDITOR_CLICK_WAYPOINT, &LevelEditorTool::OnSpotClick);
    PassOn(ON_LEVEL_EDITOR_CLICK_TUNNEL, &LevelEditorTool::OnSpotClick);
    PassOn(ON_LEVEL_EDITOR_CLICK_BRIDGE, &LevelEditorTool::OnSpotClick);
    PassOn(ON_LEVEL_EDITOR_CLICK_HELICOPTER_SPOT, &LevelEditorTool::OnSpotClick);
    // The picker is part of the interface, where no other click counts.
    EventManager::SubscribeWhileActive(ON_LEVEL_EDITOR_CLICK_TEMPLATE, this, [this](Ref<BaseCell> cellTemplate) {
        if (_activeTool) _activeTool->OnTemplateClick(cellTemplate);
    });
}

void LevelEditorTools::OnSectionSwitch(const LevelEditorSectionData& section) {
    PutDown();
    // Only the address is kept, so the section must outlive its use here.
    _section = &section;
}

void LevelEditorTools::SwitchTo(LevelEditorToolType type) {
    // A refused switch leaves the present tool in hand.
    if (_section == nullptr || !_section->IsToolAvailable(type)) return;
    // Choosing the active tool again also passes through here, which clears its selection.
    PutDown();
    for (const Ref<LevelEditorTool>& tool : ChildrenOf<LevelEditorTool>(Host())) {
        if (tool->ToolType() == type) _activeTool = tool;
    }
    // Relies on a child of the wanted type, since PutDown has emptied _activeTool.
    _activeTool->Activate();
}

void LevelEditorTools::PutDown() {
    if (_activeTool) std::exchange(_activeTool, nullptr)->Deactivate();
}

void LevelEditorTools::ClearSelection() {
    if (_activeTool) _activeTool->ClearSelection();
}

}  // namespace redoubt
