/*
 * Measures a group of labels and gives them all the smallest fitted size, twice, a frame apart.
 */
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
    Equalise();
    co_await NextFrame();  // The labels' boxes may not have been laid out yet.
    Equalise();
}

void SetAllTextsInSize::Equalise() {
    // Back to 100 first, so the second pass does not start from the first one's result.
    for (const Ref<Lettering>& text : _texts) text->size = kLargestSize;
    float smallest = kLargestSize;
    // Fitted sizes of 40, 28 and 60 set all three to 28.
    for (const Ref<Lettering>& text : _texts) smallest = std::min(smallest, text->FittedSize());
    for (const Ref<Lettering>& text : _texts) text->size = smallest;
}

}  // namespace redoubt
