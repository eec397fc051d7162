/*
 * Turns the remote sale settings into what the store needs: whether a sale runs, how long it has
 * left, the percentage for a pack and the id to sell under. Nothing is cached here; each call
 * reads the device's UTC clock or the remote settings again, so an answer can change between two
 * calls.
 */
#include "store/catalogue/discounts.h"

#include <charconv>
#include <sstream>

#include "app/localization/text_localizer.h"
#include "base/format.h"
#include "platform/desktop/device.h"

namespace redoubt {

namespace {

bool IsRunning(const SaleWindow& sale) {
    return sale.IsRunningAt(Device::UtcNow());
}

// Reads entry by entry up to the position, counted from 0: "10, 25, 40" at position 1 gives 25. A
// list that is too short gives 0.
int PercentageAt(const std::string& commaList, int position) {
    std::istringstream entries(commaList);
    std::string entry;
    for (int skipped = 0; skipped <= position; ++skipped) {
        if (!std::getline(entries >> std::ws, entry, ',')) return 0;
    }
    int percentage = 0;
    const char* end = entry.data() + entry.size();
    // The whole entry has to be a number, so "25%" gives 0. So does an empty or overflowing one,
    // because the percentage then keeps its starting value.
    const bool isNumber = std::from_chars(entry.data(), end, percentage).ptr == end;
    return isNumber && percentage > 0 && percentage < 100 ? percentage : 0;
}

}  // namespace

std::string TimeLeftText(TimeSpan left, bool withSeconds) {
    // A window that has just closed reads zero until whoever shows it looks again.
    left = std::max(left, TimeSpan());
    std::string text = Format(TextLocalizer::GetStringFromMainTable(withSeconds ? "TIME_LEFT" : "TIME_LEFT_SHORT"),
                              left.Hours(), left.Minutes(), left.Seconds());
    if (left.Days() == 0) return text;
    return Format(TextLocalizer::GetStringFromMainTable("TIME_LEFT_DAYS"), left.Days(), text);
}

bool DiscountWindow::IsActive() const {
    // A discount of 0 means no sale, even inside the time window.
    return discount != 0 && IsRunning(*this);
}

TimeSpan DiscountWindow::TimeSpanLeft() const {
    // Negative once the window has closed; TimeLeftText raises that to zero.
    return end - Device::UtcNow();
}

std::string DiscountWindow::SoldAs(const std::string& id) const {
    // While a discount of 30 runs, "pack" is sold as "pack_d30".
    return IsActive() ? Format("{0}_d{1}", id, discount) : id;
}

bool CurrencyDiscountManager::IsActive() {
    return IsRunning(GameRemoteConfig::GetCurrencyDiscount());
}

std::string CurrencyDiscountManager::TimeLeft() {
    return TimeLeftText(GameRemoteConfig::GetCurrencyDiscount().LeftAt(Device::UtcNow()));
}

int CurrencyDiscountManager::Discount(IAPCurrencyItemType type, int position) {
    // One copy serves both the time check and the list, so the two belong to the same sale.
    const CurrencySale sale = GameRemoteConfig::GetCurrencyDiscount();
    if (!IsRunning(sale)) return 0;
    if (type == IAPCurrencyItemType::Cash) return PercentageAt(sale.soft, position);
    return type == IAPCurrencyItemType::Token ? PercentageAt(sale.hard, position) : 0;
}

}  // namespace redoubt
