/*
 * Shows or hides the badge once, at start, by the remote config's branch, so later changes aren't
 * followed.
 */
#include "liveops/tutorials/widgets/tutorial_notif_badge.h"

#include "app/remote_config/game_remote_config.h"

namespace redoubt {

REGISTER_COMPONENT(TutorialNotifBadge);

void TutorialNotifBadge::Describe(Fields& fields) {
    FIELDS(_badge);
}

void TutorialNotifBadge::OnStart() {
    _badge->SetActive(GameRemoteConfig::IsTutorialBranchNew());
}

}  // namespace redoubt
