#include "combat/extra_powers/extra_power_info_so.h"

namespace redoubt {

REGISTER_ASSET(ExtraPowerInfoSO);
REGISTER_ASSET(ExtraPowerInfoListSO);

void ExtraPowerInfoSO::Describe(Fields& fields) {
    FIELDS(Type, Title, Desc, SmallSprite, Price, PriceType);
}

void ExtraPowerInfoListSO::Describe(Fields& fields) {
    FIELDS(ExtraPowers);
}

}  // namespace redoubt
