#pragma once

#include "base/fields.h"
#include "records/item_type.h"

namespace redoubt {

/// A stack of saved cards of one kind. An empty stack is removed.
struct ModeCards {
    ItemType type = ItemType::MG;
    int count = 0;

    bool operator==(const ModeCards&) const = default;
    void Describe(Fields& fields) { FIELDS(type, count); }
};

}  // namespace redoubt
