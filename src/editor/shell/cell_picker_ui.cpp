/*
 * Builds the picker from the config and the cell templates: tabs for the types of cell, and a
 * shelf with the templates of the active type. A tab's click fires the switch event, whose handler
 * rebuilds both, so another sender of that event has the same effect. Children are fitted from
 * pools to the count needed, so their names and pictures are set anew on each rebuild.
 */
#include <cctype>

#include "app/events/event_manager.h"
#include "app/pools/lent_children.h"
#include "editor/settings/level_editor_config.h"
#include "editor/shell/bar_button.h"
#include "editor/shell/sliding_panel.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/box.h"
#include "engine/ui/scroll_view.h"
#include "level/board/base_cell.h"
#include "level/board/board_palette.h"
#include "level/board/cell_template_ui.h"

namespace redoubt {
namespace {

/// "Obstacle-BigRockSnow" gives "Big Rock Snow".
std::string TitleOf(const CellTemplate& cell) {
    std::string title;
    // Without a hyphen `find` gives `npos`, and adding 1 wraps it to 0, so the whole name is kept.
    for (const unsigned char letter : cell.Name().substr(cell.Name().find('-') + 1)) {
        // No space goes before the first letter or after another space: "Tnt_Box" gives "Tnt Box",
        // with one space. A run of capitals is split, so "TNT" gives "T N T".
        if (std::isupper(letter) && !title.empty() && title.back() != ' ') title += ' ';
        title += letter == '_' ? ' ' : static_cast<char>(letter);
    }
    return title;
}

Picture IconOf(const BaseCell& cell) {
    const Picture& picture = cell.GetSprite()->GetPicture();
    // A cell without a palette component keeps its picture as it is.
    const Ref<BoardPalette> palette = cell.Get<BoardPalette>();
    return palette ? picture.InPalette(palette->Name()) : picture;
}

/// The palette of the place tool: a tab for each type of cell, and its templates in columns.
class CellPickerUI : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_tabs, _shelf, _activeColor, _deactiveColor); }

    void OnActivated() override {
        EventManager::SubscribeWhileActive(EventKeys::ON_LEVEL_EDITOR_CELL_PICKER_TAB_SWITCHED, this,
                                           &CellPickerUI::SwitchTo);
    }

    void OnStart() override { SwitchTo(CellType::Obstacle); }

private:
    void SwitchTo(CellType type) {
        Get<SlidingPanel>()->OpenPanel();
        ShowTabs(type);
        ShowTemplates(CellTemplate::AllOf(type));
        // Comes after the new columns are in, so that the shelf starts at the first of them and
        // not where the last tab was left.
        _shelf->ScrollToStart();
    }

    void ShowTabs(CellType active) const {
        const LevelEditorConfig& config = LevelEditorConfig::Get();
        const std::vector<CellTypeSetting>& settings = config.CellSettings.Settings;
        for (const auto& tab :
             FitChildren<BarButton>(*_tabs, PoolIds::LEVEL_EDITOR_CELL_PICKER_TAB, SizeOf(settings))) {
            const CellTypeSetting& setting = settings.at(tab->Host().SiblingIndex());
            const CellType type = setting.CellType;
            tab->Init(NameOf(type) + "Tab",
                      [type] { EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_CELL_PICKER_TAB_SWITCHED, type); });
            tab->SetIcon(setting.Icon);
            tab->Caption().SetKey(setting.Name);
            tab->Show(type == active, type == active ? _activeColor : _deactiveColor);
            Box::Of(tab->Host()).SetWidth(static_cast<float>(config.CellPickerUIData.TabWidth));
        }
    }

    void ShowTemplates(const std::vector<CellTemplate>& cells) const {
        const CellPickerUIData& data = LevelEditorConfig::Get().CellPickerUIData;
        // Rounds up: 7 templates at 3 to a column give (7 + 3 - 1) / 3 = 3 columns, and no
        // templates give 0. `ColumnCount` must be at least 1.
        const int columns = (SizeOf(cells) + data.ColumnCount - 1) / data.ColumnCount;
        int next = 0;
        for (const Ref<Object>& column :
             FitChildren(_shelf->Content(), PoolIds::LEVEL_EDITOR_CELL_PICKER_PANEL_COLUMN, columns)) {
            Box::Of(*column).SetWidth(static_cast<float>(data.ColumnWidth));
            // `next` runs on across the columns, so the last takes what is left: of 7 templates
            // the third column gets min(3, 7 - 6) = 1.
            const int count = std::min(data.ColumnCount, SizeOf(cells) - next);
            for (const auto& button :
                 FitChildren<CellTemplateUI>(*column, PoolIds::LEVEL_EDITOR_CELL_PICKER_TEMPLATE, count)) {
                const CellTemplate& cell = cells.at(next++);
                button->Host().SetName(cell.Name());
                button->Init(cell->Get<BaseCell>(), TitleOf(cell), IconOf(*cell));
            }
        }
    }

    Ref<Object> _tabs;
    Ref<ScrollView> _shelf;
    Color _activeColor;
    Color _deactiveColor;
};

}  // namespace

REGISTER_COMPONENT(CellPickerUI);

}  // namespace redoubt
