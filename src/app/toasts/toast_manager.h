#pragma once

#include <deque>
#include <string>

#include "app/boot/base_initializer.h"

namespace redoubt {

/// Short messages that show over everything and go away by themselves, one at a time. A text that is already waiting
/// is not queued again.
class ToastManager : public Manager<ToastManager> {
public:
    static void ShowToast(const std::string& message);
    /// Follows the language while it shows.
    static void ShowLocalizedToast(const std::string& key);

    void FrameUpdate() override;

private:
    /// A text key, or else a text as it stands.
    struct Toast {
        std::string key;
        std::string text;

        bool operator==(const Toast&) const = default;
    };

    static void Queue(Toast toast);
    void CheckShow();

    std::deque<Toast> _toasts;
    Ref<Object> _toastObject;
    /// Game seconds since a toast appeared, or since the queue was last looked at.
    float _timer = 0;
};

}  // namespace redoubt
