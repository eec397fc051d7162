#pragma once

#include <deque>
#include <string>

#include "app/boot/base_initializer.h"
#include "engine/text/lettering.h"

namespace redoubt {

/// Short messages that show over everything and go away by themselves, one at a time. A text that is already waiting
/// is not queued again.
class ToastManager : public Manager<ToastManager> {
public:
    /// A wording that is put together follows the language while it shows, as a key does.
    static void ShowToast(const Wording& message);
    static void ShowLocalizedToast(const std::string& key);

    void FrameUpdate() override;

private:
    static void Queue(const Wording& message);
    void CheckShow();

    std::deque<Wording> _toasts;
    Ref<Object> _toastObject;
    /// Game seconds since a toast appeared, or since the queue was last looked at.
    float _timer = 0;
};

}  // namespace redoubt
