/*
 * Throws for an empty Nullable, outside the template, so its header needs no <stdexcept>.
 */
#include "state/record/nullable.h"

#include <stdexcept>

namespace redoubt {

void detail::ThrowMissingRecord(const std::type_info& holder) {
    throw std::logic_error("there is no record in " + TypeName(holder));
}

}  // namespace redoubt
