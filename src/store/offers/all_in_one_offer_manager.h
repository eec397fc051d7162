#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "engine/scene/component.h"

namespace redoubt {

enum class TimedSalePackSkinType;

/// The all-in-one offer: a window of remote configuration in which a dialog sells one bundle of everything and a few
/// smaller ones, dressed in a seasonal skin. The dialog opens once a run, on the first arrival in the menu while the
/// window is open; afterwards the menu's button opens it.
class AllInOneOfferManager : public Component {
public:
    static inline Ref<AllInOneOfferManager> Instance;

    /// Strictly between the start and the end, on the calendar clock in UTC.
    static bool IsActive();
    static TimeSpan TimeSpanLeft();
    /// "1d : 06h : 00m : 00s", without the days while there are none.
    static std::string TimeLeft();
    static DateTime StartDateTime();
    static DateTime EndDateTime();
    static TimedSalePackSkinType Skin();
    /// The first is the bundle of everything.
    static const std::vector<std::string>& Products();
    /// Tells one window from the next: its start in ticks.
    static int64_t Id();
    /// Reads the window from remote configuration again.
    static void RefreshData();
    /// Reads the window, and opens the dialog if the window is open and the dialog has not been opened in this run.
    static void Refresh();
    /// Now in the menu, or on the next arrival there.
    static void ShowOffer();

    void OnCreated() override;
};

}  // namespace redoubt
