#include "app/toasts/toast_manager.h"

#include <algorithm>

#include "app/pools/pool_object_manager.h"
#include "app/screens/ui_manager.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "platform/desktop/desktop.h"

namespace redoubt {

namespace {
/// For which a toast shows, and then for which the next one waits unless a new one is asked for.
constexpr float kToastSeconds = 3;
}  // namespace

/// One toast on the screen.
class ToastObject : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_messageLabel); }
    void Initialize(const Wording& message) { _messageLabel->SetWording(message); }

private:
    Ref<Label> _messageLabel;
};

REGISTER_COMPONENT(ToastManager);
REGISTER_COMPONENT(ToastObject);

namespace {
std::string TextNow(const Wording& message) {
    return message.compose ? message.compose() : message.text;
}
}  // namespace

void ToastManager::ShowToast(const Wording& message) {
    Queue(message);
}

void ToastManager::ShowLocalizedToast(const std::string& key) {
    Queue(Wording::Of(key));
}

void ToastManager::Queue(const Wording& message) {
    std::deque<Wording>& toasts = Instance->_toasts;
    const std::string text = TextNow(message);
    if (std::ranges::none_of(toasts, [&](const Wording& waiting) { return TextNow(waiting) == text; }))
        toasts.push_back(message);
    Instance->CheckShow();
}

void ToastManager::FrameUpdate() {
    // A link that nothing could open, as on a system without a browser, would otherwise come to nothing unexplained.
    if (!Desktop::TakeUnopened().empty()) ShowLocalizedToast("LINK_NOT_OPENED");
    _timer += Time::Delta();
    if (_timer <= kToastSeconds) return;
    _timer = 0;
    if (_toastObject) {
        PoolObjectManager::BackToPool(std::exchange(_toastObject, nullptr));
    } else {
        CheckShow();
    }
}

void ToastManager::CheckShow() {
    if (_toastObject) return;
    _timer = 0;
    if (_toasts.empty()) return;
    const auto toast = PoolObjectManager::GetObject<ToastObject>(
        PoolIds::TOAST_OBJECT, UIManager::GetScreenParent(ScreenLocationTypes::Toast));
    if (!toast) return;
    toast->Initialize(_toasts.front());
    _toasts.pop_front();
    _toastObject = toast->Host();
}

}  // namespace redoubt
