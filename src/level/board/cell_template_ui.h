#pragma once

#include <string>

#include "engine/scene/component.h"

namespace redoubt {

class BaseCell;
class Button;
class Image;
class Label;
class Picture;

/// A button of the level editor's palette, which offers one kind of cell.
class CellTemplateUI : public Component {
public:
    /// From now on a tap fires `ON_LEVEL_EDITOR_CLICK_TEMPLATE` with this cell.
    void Init(Ref<BaseCell> cellTemplate, const std::string& title, const Picture& icon);

    void Describe(Fields& fields) override;

private:
    Ref<Label> _title;
    Ref<Image> _icon;
    Ref<Button> _button;
};

}  // namespace redoubt
