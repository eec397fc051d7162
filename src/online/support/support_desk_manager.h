#pragma once

#include "platform/reports/reports.h"

/// The customer-support desk.
namespace redoubt::SupportDeskManager {

inline void ShowFaq(const Reports::Parameters& customMetadata) {
    Reports::SupportRequest("faq", customMetadata);
}

}  // namespace redoubt::SupportDeskManager
