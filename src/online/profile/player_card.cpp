/*
 * Fills a card from the values it is given. It does not follow the profile, so a later change
 * shows only after another call of `Show`.
 */
#include "online/profile/player_card.h"

#include "app/resources/common_resource_manager.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"

namespace redoubt {

REGISTER_COMPONENT(PlayerCard);

void PlayerCard::Describe(Fields& fields) {
    FIELDS(_avatarImage, _usernameLabel, _shortIdLabel);
}

void PlayerCard::Show(int avatarId, const std::string& userName, const std::string& shortId) {
    _avatarImage->SetPicture(CommonResourceManager::GetAvatarSprite(avatarId));
    _usernameLabel->SetText(userName);
    _shortIdLabel->SetText(shortId);
}

}  // namespace redoubt
