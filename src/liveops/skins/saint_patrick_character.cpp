/*
 * Creates the offer mascot's two figures from the skin's templates and keeps their entrances and
 * exits in step. OnCreated sets a load flag for each figure that can be tapped and animated, and
 * an entrance waits for both flags. Appear, Hide and a tap share the task in _appearing, so at
 * most one entrance is pending.
 */
#include "liveops/skins/saint_patrick_character.h"

#include "app/resources/asset_loader.h"
#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/scene/random.h"
#include "liveops/skins/utils_event.h"
#include "store/offers/all_in_one_offer_manager.h"
#include "store/offers/character_dynamic_all_in_one.h"

namespace redoubt {

REGISTER_COMPONENT(SaintPatrickCharacter);

// With 3 clips and 2 played last, a draw of 2 becomes 3 and wraps to 0, while a draw of 1 stands.
// A single clip has to repeat: 0 becomes 1 and wraps to 0.
int NextAppearClip(int clipCount, int lastIndex, int draw) {
    int index = draw == lastIndex ? draw + 1 : draw;
    return index >= clipCount ? 0 : index;
}

void SaintPatrickCharacter::Describe(Fields& fields) {
    FIELDS(parentB, parentF, _clipCount);
}

void SaintPatrickCharacter::OnCreated() {
    const std::string name = UtilsEvent::NameOfEvent(AllInOneOfferManager::Skin());
    if (name.empty()) return;
    const auto place = [this](const std::string& key, const Ref<Object>& parent, Ref<Animator>& animator,
                              bool& loaded) {
        const Template<> art = AssetLoader::LoadTemplate(key);
        if (!art) return;
        const Ref<Object> figure = art.Create(parent);
        const auto button = figure->Get<CharacterDynamicAllInOne>();
        if (!button) return;  // It stands there, but without a part in the entrances.
        button->Init([this] { OnTabbed(); });
        animator = figure->Get<Animator>();
        loaded = static_cast<bool>(animator);
    };
    place("AllInOne_Character_B_" + name, parentB, _animator, loadB);
    place("AllInOne_Character_F_" + name, parentF, _animator2, loadF);
}

void SaintPatrickCharacter::Appear() {
    _appearing.Cancel();
    _appearing = AppearWhenLoaded();
}

Task SaintPatrickCharacter::AppearWhenLoaded() {
    // If either figure failed to load, this wait lasts until Hide or another Appear cancels it, so
    // the null animators below are never reached.
    co_await Until([this] { return loadB && loadF; });
    co_await RealSeconds(0.01f);
    const int index = NextAppearClip(_clipCount, _lastIndex, Random::Looks().Range(0, _clipCount));
    const std::string clip = Format("Appear_{0}", index);
    _animator->Trigger(clip);
    _animator2->Trigger(clip);
    _lastIndex = index;
}

void SaintPatrickCharacter::Hide() {
    _appearing.Cancel();
    // Hide may come before the figures exist, or for art without an exit clip.
    for (const Ref<Animator>& animator : {_animator, _animator2}) {
        if (animator && animator->HasClip(_hideHash)) animator->Trigger(_hideHash);
    }
}

void SaintPatrickCharacter::OnTabbed() {
    if (_isBlocked) return;
    // Further taps are ignored for the second that the exit is given.
    _isBlocked = true;
    _tabbing = HideAndComeBack();
}

Task SaintPatrickCharacter::HideAndComeBack() {
    Hide();
    co_await RealSeconds(1);
    _isBlocked = false;
    Appear();
}

}  // namespace redoubt
