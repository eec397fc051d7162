/*
 * Hands the override's fields to `Fields`; one left out here would keep its default.
 */
#include "level/data/level_config_so_serializable.h"


namespace redoubt {

void LevelConfigSOSerializable::Describe(Fields& fields) {
    FIELDS(Mode, UsePoolRandomConveyor, Health, Money, TwoStars, ThreeStars, Reward, Token, HasExtraPower, Turrets,
           PowerupsInfo, Waves);
}

}  // namespace redoubt
