/*
 * Puts a reward's picture and amount on its chip, and lights the glow only when the caller asks
 * for it.
 */
#include "store/widgets/reward_chip.h"

#include "engine/text/label.h"
#include "engine/ui/image.h"

namespace redoubt {

REGISTER_COMPONENT(RewardChip);

void RewardChip::Describe(Fields& fields) {
    FIELDS(_icon, _amount, _glow);
}

void RewardChip::Show(const Picture& picture, const std::string& amount, bool glows) {
    _icon->SetPicture(picture);
    _amount->SetText(amount);
    _glow->SetActive(glows);
}

}  // namespace redoubt
