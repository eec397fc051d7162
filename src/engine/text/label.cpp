#include "engine/text/label.h"

namespace redoubt {

REGISTER_COMPONENT(Label);

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    Lettering::Describe(fields);
}

// Its fields may be set at any time, and its text may follow the language, so it is asked rather than told.
bool Label::ContentChanged() {
    if (_told && IsSizedBy(*_told)) return false;
    _told = CurrentSizing();
    return true;
}

void Label::Draw(const PaintContext& context) {
    PaintLetters(context.painter, context.space, GetColor(), context.tint, context.greyscale);
}

}  // namespace redoubt
