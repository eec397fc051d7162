/*
 * Fills a palette button with a title and a picture, and turns its clicks into an editor event
 * that carries the cell.
 */
#include "level/board/cell_template_ui.h"

#include "app/events/event_manager.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace redoubt {

REGISTER_COMPONENT(CellTemplateUI);

void CellTemplateUI::Describe(Fields& fields) {
    FIELDS(_title, _icon, _button);
}

void CellTemplateUI::Init(Ref<BaseCell> cellTemplate, const std::string& title, const Picture& icon) {
    _title->SetText(title);
    _icon->SetPicture(icon);
    // Without this, a second Init would leave the earlier cell's handler connected, and one click
    // would fire for both.
    _button->Clicked.DisconnectAll();
    _button->Clicked.Connect(
        this, [cellTemplate] { EventManager::Fire(EventKeys::ON_LEVEL_EDITOR_CLICK_TEMPLATE, cellTemplate); });
}

}  // namespace redoubt
