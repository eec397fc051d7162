/*
 * Moves the editor from section to section. Enter fires the switch events for section, layer and
 * tool, and the component, which listens while it is active, answers the first of them by renaming
 * the title and aiming both buttons at the neighbours. A press on a button calls Enter with that
 * neighbour, which starts the round again.
 */
#include "editor/shell/sections_ui.h"

#include "app/events/event_manager.h"
#include "base/numbers.h"
#include "editor/level_editor_data.h"
#include "editor/settings/level_editor_config.h"
#include "editor/shell/bar_button.h"
#include "engine/text/label.h"

namespace redoubt {
namespace {

void LeadTo(BarButton& button, int index) {
    const std::vector<LevelEditorSectionData>& sections = LevelEditorConfig::Get().SectionsData.Sections;
    button.SetActive(IsIndexOf(sections, index));
    // The ends of the list have one neighbour less: of three sections, the last has Index 2 and
    // asks for 3, so its next button is hidden and keeps its old action.
    if (!IsIndexOf(sections, index)) return;
    // The action holds a reference into the config's list, so the list must not be rebuilt while
    // the button can be pressed.
    button.Init(button.Host().Name(), [&section = sections[index]] { SectionsUI::Enter(section); });
    button.Caption().SetKey(sections[index].Name);
}

}  // namespace

REGISTER_COMPONENT(SectionsUI);

void SectionsUI::Enter(const LevelEditorSectionData& section) {
    // The section goes first, because LevelEditorTools checks a tool against the section it last
    // heard of.
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_SECTION_SWITCH, section);
    EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_LAYER_SWITCH, section.ForceLayer ? section.ForceLayerID : 0);
    if (!section.AvailableTools.empty())
        EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_TOOL_SWITCH, section.AvailableTools.front());
    LevelEditorData::Current().AnnounceMarkers();
}

void SectionsUI::Describe(Fields& fields) {
    FIELDS(_previousButton, _nextButton, _title);
}

void SectionsUI::OnActivated() {
    EventManager::SubscribeWhileActive(EventKeys::ON_LEVEL_EDITOR_SECTION_SWITCH, this, &SectionsUI::OnSectionSwitch);
}

void SectionsUI::OnSectionSwitch(const LevelEditorSectionData& section) {
    _title->SetKey(section.Name);
    LeadTo(*_previousButton, section.Index - 1);
    LeadTo(*_nextButton, section.Index + 1);
}

}  // namespace redoubt
