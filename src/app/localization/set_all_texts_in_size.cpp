#include "app/localization/set_all_texts_in_size.h"

#include "engine/text/lettering.h"

namespace redoubt {
namespace {

constexpr float kLargestSize = 100;

}  // namespace

REGISTER_COMPONENT(SetAllTextsInSize);

void SetAllTextsInSize::Describe(Fields& fields) {
    FIELDS(_texts);
}

Task SetAllTextsInSize::ChangeSize() {
    for (const Ref<Lettering>& text : _texts) text->size = kLargestSize;
    co_await NextFrame();

    float smallest = kLargestSize;
    for (const Ref<Lettering>& text : _texts) smallest = std::min(smallest, text->FittedSize());
    for (const Ref<Lettering>& text : _texts) text->size = smallest;
}

}  // namespace redoubt
