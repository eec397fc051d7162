/*
 * Answers a string request by using the input as a key into TextLocalizer's main table.
 */
#include "app/localization/localizable_string_so.h"

#include "app/localization/text_localizer.h"

namespace redoubt {

REGISTER_ASSET(LocalizableStringSO);

std::string LocalizableStringSO::GetValue(const std::string& input) const {
    return TextLocalizer::GetStringFromMainTable(input);
}

}  // namespace redoubt
