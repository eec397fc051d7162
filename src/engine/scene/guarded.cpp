/*
 * Turns an exception caught at a hook into one error line, naming a component by its type and its
 * host's path.
 */
#include "engine/scene/guarded.h"

#include "base/log.h"
#include "engine/scene/component.h"

namespace redoubt {

void detail::ReportFailure(const Component& component, const std::exception& error) {
    ReportFailure(fmt::format("{} on {}", TypeName(typeid(component)), component.Host().Path()), error);
}

void detail::ReportFailure(std::string_view what, const std::exception& error) {
    Log::Error("{} failed: {}", what, error.what());
}

}  // namespace redoubt
