/*
 * Adjusts an object's children to the reading direction, once on activation and again at each
 * change of language. One component mirrors their placement, the other shows or hides them.
 */
#include "engine/ui/reading_side.h"

#include <utility>

#include "engine/text/translations.h"

namespace redoubt {

REGISTER_COMPONENT(MirroredByHand);
REGISTER_COMPONENT(RightToLeftOnly);

void MirroredByHand::OnActivated() {
    FaceTheReader();
    Translations::LanguageChanged().Connect(Activation(), [this] { FaceTheReader(); });
}

void MirroredByHand::FaceTheReader() {
    const bool rightToLeft = Translations::Current().rightToLeft;
    // Mirroring twice would undo itself, so it happens only when the direction differs from the
    // one last applied. A child at (-30, 10) leaning by 15 goes to (30, 10) leaning by -15.
    if (std::exchange(_turned, rightToLeft) == rightToLeft) return;
    for (int i = 0; i < Host().ChildCount(); ++i) {
        Object& child = Host().Child(i);
        const Vec2 place = child.LocalPosition();
        child.SetLocalPosition({-place.x, place.y});
        child.SetLocalRotation(-child.LocalRotation());
    }
}

void RightToLeftOnly::OnActivated() {
    FaceTheReader();
    Translations::LanguageChanged().Connect(Activation(), [this] { FaceTheReader(); });
}

void RightToLeftOnly::FaceTheReader() {
    for (int i = 0; i < Host().ChildCount(); ++i) Host().Child(i).SetActive(Translations::Current().rightToLeft);
}

}  // namespace redoubt
