/*
 * Gives the hangar's buttons their shared tap sound, refresh subscription and group highlight. The
 * lit button of each group is kept in a static map shared by all instances, so a tap on one can
 * dim another.
 */
#include "meta/hangar/screen/hnager_btn_base.h"

#include "app/events/event_manager.h"
#include "engine/audio/audio_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "liveops/tutorials/tutorial_object_id.h"

namespace redoubt {

namespace {

constexpr Color kActiveColor{0.65f, 1, 0.7f, 1};
constexpr Color kInactiveColor{0.9f, 0.9f, 0.9f, 1};

void Tag(Object& object, std::string id) {
    // An existing tag is reused, so setting up a pooled object again replaces its id and adds no
    // second tag.
    const Ref<TutorialObjectID> tag = object.Get<TutorialObjectID>();
    (tag ? tag : object.Add<TutorialObjectID>())->id = std::move(id);
}

}  // namespace

void HnagerBtnBase::Describe(Fields& fields) {
    FIELDS(_btn, _backImg, GroupId);
}

void HnagerBtnBase::OnCreated() {
    _btn->Clicked.Connect(this, &HnagerBtnBase::OnClicked);
}

void HnagerBtnBase::OnActivated() {
    EventManager::SubscribeWhileActive(EventKeys::ON_REFRESH_ALL_HANGAR, this, &HnagerBtnBase::Refresh);
}

void HnagerBtnBase::OnClicked() {
    AudioManager::Play("Clack_Minimal UI Sounds");
    if (GroupId == 0) return;
    // Dimming comes before lighting, so a second tap on the lit button, where previous is the
    // button itself, still leaves it lit.
    if (const Ref<HnagerBtnBase> previous = std::exchange(Groups.FindOrAdd(GroupId), this)) previous->InactiveInGroup();
    ActiveInGroup();
}

void HnagerBtnBase::ActiveInGroup() {
    if (_backImg) _backImg->SetColor(kActiveColor);
}

void HnagerBtnBase::InactiveInGroup() {
    if (_backImg) _backImg->SetColor(kInactiveColor);
}

void HnagerBtnBase::SetTutorialIds(const std::string& id, Object& look) {
    Tag(look, id);
    Tag(_btn->Host(), id + "-act");
}

}  // namespace redoubt
