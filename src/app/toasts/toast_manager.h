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
    static void ShowLocalizedToast(const std::string& key);

    void FrameUpdate() override;

private:
    void CheckShow();

    std::deque<std::string> _toasts;
    Ref<Object> _toastObject;
    /// Game seconds since a toast appeared, or since the queue was last looked at.
    float _timer = 0;
};

}  // namespace redoubt
