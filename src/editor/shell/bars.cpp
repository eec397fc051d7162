/*
 * Fills rows of buttons from the editor's config and turns clicks and keys into events. A section
 * switch picks which tools and options get a button, and a click fires an event with the type of
 * its entry. A key presses the button itself, so it takes the same path as a click. Tools and
 * layers are recoloured when the switch event arrives and not by the click, so they also follow
 * switches fired elsewhere.
 */
#include "app/events/event_manager.h"
#include "app/pools/lent_children.h"
#include "editor/input/level_editor_input.h"
#include "editor/settings/level_editor_config.h"
#include "editor/shell/bar_button.h"
#include "engine/text/label.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"

namespace redoubt {

// The rows of buttons for the tools, options and layers that a section offers. Each is its buttons' parent.
namespace {

/// A bar whose buttons each have a key.
template <class Data>
class ShortcutBar : public Component {
public:
    void FrameUpdate() override {
        // The position in `_shown` is also the button's place among its siblings, which `Fill`
        // keeps in step.
        for (int index = 0; index < SizeOf(_shown); ++index) {
            if (LevelEditorInput::ShortcutWentDown(_shown[index]->Key))
                Host().Child(index).template Get<Button>()->Press();
        }
    }

protected:
    /// One button for each of `all` whose type is `offered`. A click fires the event with that type.
    template <class Type>
    void Fill(const char* poolId, float width, const std::vector<Data>& all, Type Data::*typeOf,
              const std::vector<Type>& offered, const EventKey<Type>& event) {
        _shown.clear();
        // The order follows the config and not the section: with Place, Move, Clone in the config
        // and Clone, Place offered, the bar reads Place, Clone. The pointers lead into `all`, so
        // that list must stay in place as long as the bar uses them.
        for (const Data& data : all) {
            if (std::ranges::count(offered, data.*typeOf) > 0) _shown.push_back(&data);
        }
        FitChildren(Host(), poolId, SizeOf(_shown));
        ForEachButton([&](BarButton& button, const Data& data) {
            const Type type = data.*typeOf;
            // The type is copied but the event key is held by reference, so the key has to outlive
            // the button.
            button.Init(NameOf(type), [&event, type] { EventManager::Fire(event, type); });
            button.SetIcon(data.Icon);
            button.Caption().SetText(data.KeyName());
            Box::Of(button.Host()).SetWidth(width);
        });
    }

    // Pairs a button with its entry by sibling index; `at` throws if a child has no entry.
    void ForEachButton(auto visit) const {
        for (const Ref<BarButton>& button : ChildrenOf<BarButton>(Host()))
            visit(*button, *_shown.at(button->Host().SiblingIndex()));
    }

private:
    std::vector<const Data*> _shown;
};

class LevelEditorToolsUI : public ShortcutBar<LevelEditorToolData> {
public:
    void OnActivated() override {
        EventManager::SubscribeWhileActive(EventKeys::ON_LEVEL_EDITOR_SECTION_SWITCH, this,
                                           &LevelEditorToolsUI::OnSectionSwitch);
        EventManager::SubscribeWhileActive(EventKeys::ON_LEVEL_EDITOR_TOOL_SWITCH, this, &LevelEditorToolsUI::SwitchTo);
    }

private:
    void OnSectionSwitch(const LevelEditorSectionData& section) {
        const LevelEditorToolBarData& bar = LevelEditorConfig::Get().ToolbarData;
        Fill(PoolIds::LEVEL_EDITOR_TOOLBAR_UI, bar.ToolUIWidth, bar.Tools, &LevelEditorToolData::ToolType,
             section.AvailableTools, EventKeys::ON_LEVEL_EDITOR_TOOL_SWITCH);
    }

    // Recolours the buttons that the last section switch made; a tool that the section does not
    // offer leaves them all passive.
    void SwitchTo(LevelEditorToolType type) {
        ForEachButton([type](BarButton& button, const LevelEditorToolData& tool) {
            button.Show(tool.ToolType == type, tool.ToolType == type ? tool.ActiveColor : tool.PassiveColor);
        });
    }
};

class LevelEditorOptionsUI : public ShortcutBar<LevelEditorOptionData> {
public:
    void OnActivated() override {
        EventManager::SubscribeWhileActive(EventKeys::ON_LEVEL_EDITOR_SECTION_SWITCH, this,
                                           &LevelEditorOptionsUI::OnSectionSwitch);
    }

private:
    void OnSectionSwitch(const LevelEditorSectionData& section) {
        const LevelEditorOptionsData& bar = LevelEditorConfig::Get().OptionsData;
        Fill(PoolIds::LEVEL_EDITOR_OPTION_UI, bar.OptionUIWidth, bar.Options, &LevelEditorOptionData::OptionType,
             section.AvailableOptions, EventKeys::ON_LEVEL_EDITOR_USE_OPTION);
        // An option has no active state here, so its button is drawn once, when the bar is filled.
        ForEachButton([](BarButton& button, const LevelEditorOptionData& option) { button.Show(false, option.Color); });
    }
};

class LayersUI : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_layersParent); }
    void OnActivated() override {
        EventManager::SubscribeWhileActive(EventKeys::ON_LEVEL_EDITOR_LAYER_SWITCH, this, &LayersUI::SwitchToLayer);
    }

private:
    // Runs on a switch and not on activation, so the buttons are made by the first switch that
    // arrives. Clicking one fires the same event, which comes back here to move the highlight.
    void SwitchToLayer(int id) {
        const std::vector<LevelEditorLayerData>& layers = LevelEditorConfig::Get().LayersData.Layers;
        for (const auto& button :
             FitChildren<BarButton>(*_layersParent, PoolIds::LEVEL_EDITOR_LAYER_UI, SizeOf(layers))) {
            const LevelEditorLayerData& layer = layers.at(button->Host().SiblingIndex());
            button->Init(Format("Layer{0}", layer.ID),
                         [&layer] { EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_LAYER_SWITCH, layer.ID); });
            button->SetIcon(layer.Icon);
            button->Caption().SetKey(layer.LayerName);
            button->Show(layer.ID == id, layer.ID == id ? layer.ActiveColor : layer.PassiveColor);
        }
    }

    Ref<Object> _layersParent;
};

}  // namespace

REGISTER_COMPONENT(LevelEditorToolsUI);
REGISTER_COMPONENT(LevelEditorOptionsUI);
REGISTER_COMPONENT(LayersUI);

}  // namespace redoubt
