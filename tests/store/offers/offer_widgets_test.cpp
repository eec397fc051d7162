/*
 * Checks the exact texts that offers show for a countdown, a remote window and a crossed-out
 * price. The tests are tables of an input and its text. TimeLeftText and OfferWindowText answer in
 * the selected language, so their test sets up the game state and selects a language before each
 * reading.
 */
#include "store/offers/offer_widgets.h"

#include <gtest/gtest.h>

#include "base/date_time.h"
#include "engine/text/translations.h"
#include "platform/purchases/purchasing.h"
#include "state/game_state_manager.h"
#include "store/catalogue/discounts.h"
#include "tests/support/test_home.h"

namespace redoubt {

namespace {

TEST(OfferWidgets, TheCountdownKeepsItsHoursWhole) {
    struct Case {
        double hours;
        const char* shown;
    };
    // Hours do not turn into days, so 48 stays 48. The third case is 61 seconds written in hours,
    // a quarter of a second is cut to zero, and a negative time stops at zero.
    for (const auto& [hours, shown] : {Case{48, "48:00:00"}, Case{30.5, "30:30:00"}, Case{1.0 / 3600 * 61, "00:01:01"},
                                       Case{0.25 / 3600, "00:00:00"}, Case{-2, "00:00:00"}}) {
        EXPECT_EQ(OfferCountdownText(TimeSpan::FromHours(hours)), shown) << hours;
    }
}

TEST(OfferWidgets, ARemoteWindowCountsDownInThePlayersLanguageAndStopsAtItsEnd) {
    const TestHome home;
    GameStateManager::InitializeGameStateManager();
    struct Case {
        const char* language;
        TimeSpan left;
        const char* shown;
    };
    // This is one day plus 2 hours, 3 minutes and 4 seconds, which the Persian text shows as a day
    // count and a clock.
    const TimeSpan late = TimeSpan::FromHours(26) + TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(4);
    // The English text pads the numbers after the day to two digits and leaves the day out when
    // there is none.
    for (const auto& [language, left, shown] : {
             Case{"en", TimeSpan::FromHours(30), "1d : 06h : 00m : 00s"},
             Case{"en", TimeSpan::FromHours(5), "05h : 00m : 00s"},
             Case{"en", TimeSpan::FromHours(-2), "00h : 00m : 00s"},
             Case{"fa", late, "1 روز و 02:03:04"},
         }) {
        Translations::Select(language);
        EXPECT_EQ(TimeLeftText(left), shown) << language;
    }
    // The selection is global and the last row left Persian in force, so English must return
    // before the checks below.
    Translations::Select("en");
    // The second argument drops the seconds.
    EXPECT_EQ(TimeLeftText(TimeSpan::FromHours(30), false), "1d : 06h : 00m");
    EXPECT_EQ(OfferWindowText(true, TimeSpan::FromHours(5)), "05h : 00m : 00s");
    // A window that is not open reads as ended even when time is left.
    EXPECT_EQ(OfferWindowText(false, TimeSpan::FromHours(5)), "Offer ended");
}

TEST(OfferWidgets, TheUndiscountedPriceRoundsAndTakesACent) {
    struct Case {
        Product product;
        int percentage;
        CustomAppStore store;
        const char* shown;
    };
    const Product dollars{"pack", "$1.99", 1.99, "USD"};
    const Product toman{"pack", "49000", 49000, "IRT"};
    // At 50 percent, 1.99 / 0.5 is 3.98, which rounds to 4 and loses a cent on Google Play, while
    // the Zarinpal row keeps the plain 4. At 30 percent, 49000 / 0.7 is 70000, shown with a dot
    // between the thousands and no cent taken.
    for (const auto& [product, percentage, store, shown] : {
             Case{dollars, 50, CustomAppStore::GooglePlay, "$3.99"},
             Case{{"pack", "$4.99", 4.99, "USD"}, 50, CustomAppStore::GooglePlay, "$9.99"},
             Case{toman, 30, CustomAppStore::Bazaar, "70.000"},
             Case{{"pack", "50000", 50000, "IRT"}, 50, CustomAppStore::Myket, "100.000"},
             Case{dollars, 50, CustomAppStore::Zarinpal, "$4"},
             // Nothing to cross out: no discount, or one that would divide by nothing.
             Case{dollars, 0, CustomAppStore::GooglePlay, ""},
             Case{dollars, 100, CustomAppStore::GooglePlay, ""},
             Case{dollars, 120, CustomAppStore::Bazaar, ""},
         }) {
        EXPECT_EQ(UndiscountedPriceText(product, percentage, store), shown) << product.localizedPriceString;
    }
}

}  // namespace

}  // namespace redoubt
