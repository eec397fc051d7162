#pragma once

#include <vector>

#include "store/widgets/live_widget.h"

namespace redoubt {

class Button;
class Image;
class Label;
struct IAPMultiPlansSubscriptionConfig;

/// Offers the plans of the VIP pass. It lasts until one is bought, or until it or the store beneath it is closed.
class PremiumPassDialog : public LiveWidget {
public:
    void Setup(const IAPMultiPlansSubscriptionConfig& config);
    void Refresh() override;
    void Close() { Host().Destroy(); }

    void Describe(Fields& fields) override;
    void LateUpdate() override;

private:
    const IAPMultiPlansSubscriptionConfig* _config = nullptr;
    Ref<Image> _icon;
    Ref<Label> _desc;
    Ref<Button> _closeButton;
    /// One for each plan.
    std::vector<Ref<Button>> _vipItems;
};

}  // namespace redoubt
