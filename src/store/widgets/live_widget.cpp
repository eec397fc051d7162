#include "store/widgets/live_widget.h"

#include "engine/scene/time.h"
#include "engine/text/translations.h"

namespace redoubt {

void LiveWidget::OnActivated() {
    _refreshTimer = 1;  // With the first update, by when its owner has set it up.
    Translations::LanguageChanged().Connect(Activation(), [this] { Refresh(); });
}

void LiveWidget::FrameUpdate() {
    _refreshTimer += Time::RealDelta();
    if (_refreshTimer < 1) return;
    _refreshTimer = 0;
    Refresh();
}

}  // namespace redoubt
