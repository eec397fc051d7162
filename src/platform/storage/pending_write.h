#pragma once

#include <functional>

/// Changes to a file of the data folder that have yet to reach the disk. A write that fails, as on a full disk, keeps
/// them, and they are tried again from two seconds later, so that a failure costs a few writes and never the change.
namespace redoubt {

class PendingWrite {
public:
    static constexpr double kRetrySeconds = 2;

    void Mark() { _isPending = true; }
    /// For a file just read: what it holds is on the disk already.
    void Forget();
    bool IsPending() const { return _isPending; }

    /// Calls `write`, which answers whether it worked, when there is something to write and no failure is recent, or
    /// in any case when the game is closing, since that is the last chance.
    void Flush(const std::function<bool()>& write, bool isClosing = false);

private:
    bool _isPending = false;
    double _nextTry = 0;
};

}  // namespace redoubt
