#pragma once

#include <string>

#include "engine/assets/template.h"

namespace redoubt {

class PremiumPassDialog;
struct IAPMultiPlansSubscriptionConfig;

/// Opens the VIP pass's dialog, which is made anew each time and stands outside the stack of screens.
class OpenScreen : public Component {
public:
    static inline Ref<OpenScreen> Instance;

    static void OpenPremiumPassDialog(const IAPMultiPlansSubscriptionConfig& data);

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    Template<PremiumPassDialog> premiumPassDialogTemplate;
};

/// Makes the button beside it open the store, at the section `id` if that is given.
class OpenScreenInstance : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    std::string _id;
};

}  // namespace redoubt
