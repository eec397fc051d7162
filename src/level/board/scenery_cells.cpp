#include "level/board/scenery_cells.h"

namespace redoubt {

REGISTER_COMPONENT(HomeCell);
REGISTER_COMPONENT(BackgroundCell);
REGISTER_COMPONENT(BridgeCell);
REGISTER_COMPONENT(TunnelCell);
REGISTER_COMPONENT(MiscCell);

void HomeCell::Describe(Fields& fields) {
    BaseCell::Describe(fields);
    FIELDS(BaseType);
}

void BackgroundCell::Describe(Fields& fields) {
    BaseCell::Describe(fields);
    FIELDS(BackgroundType);
}

void BridgeCell::Describe(Fields& fields) {
    BaseCell::Describe(fields);
    FIELDS(BridgeType);
}

void TunnelCell::Describe(Fields& fields) {
    BaseCell::Describe(fields);
    FIELDS(TunnelType);
}

void MiscCell::Describe(Fields& fields) {
    BaseCell::Describe(fields);
    FIELDS(MiscType);
}

}  // namespace redoubt
