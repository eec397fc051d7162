#include "app/toasts/toast_manager.h"

#include "app/pools/pool_object_manager.h"
#include "app/screens/ui_manager.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"

namespace redoubt {

namespace {
/// For which a toast shows, and then for which the next one waits unless a new one is asked for.
constexpr float kToastSeconds = 3;
}  // namespace

/// One toast on the screen.
class ToastObject : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_messageLabel); }
    void Initialize(const std::string& key, const std::string& text) {
        if (key.empty()) return _messageLabel->SetText(text);
        _messageLabel->SetKey(key);
    }

private:
    Ref<Label> _messageLabel;
};

REGISTER_COMPONENT(ToastManager);
REGISTER_COMPONENT(ToastObject);

void ToastManager::ShowToast(const std::string& message) {
    Queue({.text = message});
}

void ToastManager::ShowLocalizedToast(const std::string& key) {
    Queue({.key = key});
}

void ToastManager::Queue(Toast toast) {
    std::deque<Toast>& toasts = Instance->_toasts;
    if (std::ranges::find(toasts, toast) == toasts.end()) toasts.push_back(std::move(toast));
    Instance->CheckShow();
}

void ToastManager::FrameUpdate() {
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
    toast->Initialize(_toasts.front().key, _toasts.front().text);
    _toasts.pop_front();
    _toastObject = toast->Host();
}

}  // namespace redoubt
