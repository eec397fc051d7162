#pragma once

#include <string>
#include <vector>

namespace redoubt {

/// The errors logged since the last call. Any that a test leaves untaken fail it.
std::vector<std::string> TakeLoggedErrors();

}  // namespace redoubt
