#pragma once

#include <string>

namespace redoubt {

/// The window of a timed sale, set by remote configuration. While it runs, the personal offers keep out of its way.
/// For now the window never opens; its reading of the remote values, its announcement and its button are to come.
class TimedSalePacksManager {
public:
    /// Between the window's start and end, both excluded.
    static bool IsActive();
    /// What the sale's countdowns show.
    static std::string TimeLeft();
    /// Reads the window from remote configuration again.
    static void RefreshTimes();
};

}  // namespace redoubt
