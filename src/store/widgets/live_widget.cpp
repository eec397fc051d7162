#include "store/widgets/live_widget.h"

#include <utility>

#include "engine/scene/time.h"
#include "engine/text/translations.h"

namespace redoubt {

void LiveWidget::OnActivated() {
    _fresh = false;  // Until the first update, by when its owner has set it up.
    Translations::LanguageChanged().Connect(Activation(), [this] { Refresh(); });
}

void LiveWidget::FrameUpdate() {
    if (std::exchange(_fresh, true) && !Time::SecondTurned()) return;
    Refresh();
}

}  // namespace redoubt
