#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "engine/scene/component.h"

namespace redoubt {

enum class TimedSalePackSkinType;

/// The window of a timed sale, set by remote configuration, and its announcement: once a run, the first time the menu
/// is reached while it is open. While it runs the store sells its packs and the personal offers keep out of its way.
/// The window is read from remote configuration; the component lives as long as the game and listens for new values.
class TimedSalePacksManager : public Component {
public:
    static inline Ref<TimedSalePacksManager> Instance;

    /// Between the window's start and end, both excluded, on the calendar clock in UTC.
    static bool IsActive();
    /// "1d : 02h : 03m : 04s", without the days while there are none.
    static std::string TimeLeft();
    static TimeSpan TimeSpanLeft();
    static TimedSalePackSkinType Skin();
    /// The ids of the catalogue's sale packs on sale.
    static const std::vector<std::string>& Products();
    /// Tells one window from the next: its start in ticks.
    static int64_t Id();
    /// Reads the window from remote configuration again.
    static void RefreshTimes();
    /// Reads the window, and announces it if it has opened and has not been announced in this run.
    static void Refresh();

    void OnCreated() override;

private:
    static void Announce();
};

}  // namespace redoubt
