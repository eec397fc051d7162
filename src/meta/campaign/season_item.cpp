/*
 * Draws a season's card from its data and the player's access to it, and shrinks and fades it by
 * its distance from the middle of the carousel. Setup may run again on the same card, for instance
 * after a season was entered; it replaces the index and the callback that the button uses. The
 * title is rebuilt on activation, in Setup and when the language changes.
 */
#include "meta/campaign/season_item.h"

#include "app/localization/text_localizer.h"
#include "base/format.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/pager.h"
#include "level/themes/fix_theme_bug.h"
#include "state/progress/game_progress_manager.h"
#include "state/record/season.h"

namespace redoubt {

REGISTER_COMPONENT(SeasonItem);

namespace {
// A card fades away before it would reach the buttons at the sides of the menu.
constexpr float kFadeStart = 380;
constexpr float kFadeEnd = 540;
}  // namespace

void SeasonItem::Describe(Fields& fields) {
    FIELDS(_levelImage, _levelLockImage, _requiredStarsTxt, _btn, _lockCover, _commingSoonObj, _starIcon, _myBackground,
           _lockColor, _title, _name, _itemRootTransformForScale, _maxDistance);
}

void SeasonItem::OnCreated() {
    // Both members are read at the click, so a repeated Setup needs no new connection. Setup must
    // have given a callback before the first click, since calling an empty std::function throws.
    _btn->Clicked.Connect(this, [this] { _onSeasonItemClicked(_index); });
}

void SeasonItem::OnActivated() {
    UpdateTxts();
    // The title is joined from a translated word and a number, so it has to be written again in
    // the new language.
    Translations::LanguageChanged().Connect(Activation(), [this] { UpdateTxts(); });
}

void SeasonItem::Setup(int index, const SeasonData& data, std::function<void(int)> onSeasonItemClicked) {
    _index = index;
    _onSeasonItemClicked = std::move(onSeasonItemClicked);
    _levelImage->SetPicture(data.UnlockSprite);
    _levelLockImage->SetPicture(data.LockSprite);
    _name->SetKey(data.TitleKey());
    UpdateTxts();

    const SeasonAccess access = data.AccessAt(index);
    // An earned season counts as open, so it loses its cover before the player has gone in; the
    // star icon waits until it is entered.
    const bool isClosed = access == SeasonAccess::ComingSoon || access == SeasonAccess::Locked;
    _commingSoonObj->SetActive(data.IsCommingSoon);
    _lockCover->SetActive(isClosed);
    _myBackground->SetColor(isClosed ? _lockColor : Color{});
    _starIcon->SetActive(access == SeasonAccess::Entered);
    _requiredStarsTxt->SetText(
        Format("{0} / {1}", GameProgressManager::GetSeasonLevelStars(index), Season::kMostStars * data.LevelCount));
}

void SeasonItem::Click() {
    _btn->Press();
    FixThemeBug::Disable();
}

void SeasonItem::UpdateTxts() {
    _title->SetText(Format("{0} {1}", TextLocalizer::GetStringFromMainTable("MENU_SEASON_TITLE"), _index + 1));
}

void SeasonItem::LateUpdate() {
    // Measured in the carousel's own units, so that the cards look alike however far the window scales it.
    const Object& carousel = Host().GetInParents<Pager>()->Host();
    // Only the sideways offset counts, and its sign is dropped so that both sides look the same.
    const float distance = std::abs(carousel.Space().Inverse().Point(Position()).x);
    // At the default reach of 200, a card 100 away has scale 0.75, and from 200 on it stays at
    // 0.5.
    _itemRootTransformForScale->SetLocalScale(1 - 0.5f * std::min(distance / _maxDistance, 1.0f));
    const Ref<Group> group = Get<Group>();
    // Opaque up to 380, half faded at 460 and gone at 540, where it also stops blocking, so an
    // unseen card does not get in the way.
    group->SetAlpha(1 - glm::smoothstep(kFadeStart, kFadeEnd, distance));
    group->SetBlocking(distance < kFadeEnd);
}

}  // namespace redoubt
