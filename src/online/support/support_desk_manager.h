#pragma once

#include "app/boot/base_initializer.h"
#include "platform/reports/reports.h"

namespace redoubt {

/// The customer-support desk. It is set up a few seconds after the boot, when remote configuration has had time to say
/// which desk it is, and does nothing until then.
class SupportDeskManager : public Manager<SupportDeskManager> {
public:
    static void ShowFaq(Reports::Parameters customMetadata) { Show("faq", std::move(customMetadata)); }
    static void ShowConversation(Reports::Parameters customMetadata) {
        Show("conversation", std::move(customMetadata));
    }

private:
    void Initialize() override;
    static void Show(std::string_view screen, Reports::Parameters metadata);

    /// Its app id and domain; empty until it is set up.
    Reports::Parameters _desk;
};

}  // namespace redoubt
