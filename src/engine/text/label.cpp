#include "engine/text/label.h"

namespace redoubt {

REGISTER_COMPONENT(Label);

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    Lettering::Describe(fields);
}

void Label::Draw(const PaintContext& context) {
    PaintLetters(context.painter, context.space, GetColor(), context.tint, context.greyscale);
}

}  // namespace redoubt
