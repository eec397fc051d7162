#pragma once

#include <memory>

namespace redoubt {

/// A way to reach the game's review page in one store.
class IMarketReviewPopup {
public:
    virtual ~IMarketReviewPopup() = default;
    virtual void Show() = 0;
};

/// Opens the game's review page in the store that it was built for.
class RateManager {
public:
    static void ReferToMarketReviewPage();

private:
    /// Chosen by the store setting when it is first needed.
    static inline std::unique_ptr<IMarketReviewPopup> _popup;
};

}  // namespace redoubt
