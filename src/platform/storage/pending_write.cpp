/*
 * Keeps a failed write pending and spaces out the retries on the real clock.
 */
#include "platform/storage/pending_write.h"

#include "engine/scene/time.h"

namespace redoubt {

void PendingWrite::Forget() {
    _isPending = false;
    _nextTry = 0;
}

void PendingWrite::Flush(const std::function<bool()>& write, bool isClosing) {
    if (!_isPending || (!isClosing && Time::RealNow() < _nextTry)) return;
    _isPending = !write();
    // The clock is read again, so the wait counts from the end of the failed write.
    _nextTry = _isPending ? Time::RealNow() + kRetrySeconds : 0;
}

}  // namespace redoubt
