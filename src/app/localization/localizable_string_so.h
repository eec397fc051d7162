#pragma once

#include "app/utilities/value_holders.h"

namespace redoubt {

/// Turns a text key into its text, wherever data may name a `StringSO`.
class LocalizableStringSO : public StringSO {
public:
    std::string GetValue(const std::string& input) const override;
};

}  // namespace redoubt
