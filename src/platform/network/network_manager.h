#pragma once

#include <functional>

#include "base/ref.h"

namespace redoubt::NetworkManager {

/// Whether anything at all answers at the setting `probe_url`.
void CheckInternetConnection(Owner owner, std::function<void(bool)> done);

}  // namespace redoubt::NetworkManager
