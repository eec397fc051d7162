/*
 * Runs a lesson step by step: each step places the bubble and its text, waits half a second, then
 * points the hand and opens the cover over the tagged object. A tap on the hand starts the next
 * step or closes the screen, and then tells the derived class which step was tapped. `_index` and
 * `_hotSpot` carry the current step between these methods and the per-frame update.
 */
#include "liveops/tutorials/screens/hot_spot_screen.h"

#include "app/screens/ui_manager.h"
#include "base/numbers.h"
#include "engine/text/label.h"
#include "engine/ui/box.h"
#include "engine/ui/group.h"
#include "liveops/tutorials/tutorial_object_id.h"
#include "liveops/tutorials/widgets/hole_effects.h"
#include "liveops/tutorials/widgets/tutorial_pointers.h"

namespace redoubt {

namespace {

/// Of the opening over a hot spot of the board, which has no box of its own.
constexpr float kBoardSpotSize = 120;
/// Around a box of the interface.
constexpr float kSpotMargin = 10;

// A board object centred at (400, 300) gives the square from (340, 240) to (460, 360). A box from
// (100, 200) to (180, 240) grows to (90, 190) and (190, 250).
Rect SpotOf(const Object& hotSpot) {
    if (const Box* box = Box::On(hotSpot)) {
        const Rect bounds = box->ScreenBounds();
        return {bounds.min - kSpotMargin, bounds.max + kSpotMargin};
    }
    const Vec2 centre = ScreenPointOf(hotSpot);
    return {centre - kBoardSpotSize / 2, centre + kBoardSpotSize / 2};
}

}  // namespace

void HotSpotScreen::Describe(Fields& fields) {
    FIELDS(_steps, _hand, _cover, _bubble, _text);
}

// The bubble's place is noted here, before any step moves it, because `PlaceBubble` returns to it.
void HotSpotScreen::OnCreated() {
    _hand->onClick.Connect(this, &HotSpotScreen::OnHandClicked);
    _bubblePlace = {_bubble->GetAnchor(), _bubble->Margins(), _bubble->Height()};
}

void HotSpotScreen::OnActivated() {
    Get<Group>()->SetBlocking(true);
    WhileActive(ShowStep(0));
}

void HotSpotScreen::OnCloseStarted() {
    Get<Group>()->SetBlocking(false);
}

// The hand is hidden and the hot spot emptied first, so that during the wait the old step can't be
// tapped and `LateUpdate` leaves the cover alone.
Task HotSpotScreen::ShowStep(int index) {
    _index = index;
    _hand->SetActive(false);
    PlaceBubble(_steps.at(index));
    _text->SetKey(_steps.at(index).Text);
    _hotSpot = {};
    _cover->Initialize(Vec2(0.5f), Vec2(1));
    co_await RealSeconds(0.5f);  // Until what it points at has come to rest.
    const Step& step = _steps.at(index);
    _hand->Setup({.ObjectID = step.HotSpot, .Angle = step.Angle, .Scale = Vec2(0.8f)});
    _hotSpot = TutorialObjectID::Find(step.HotSpot);
    if (_hotSpot) _cover->InitializeOver(SpotOf(*_hotSpot));
}

void HotSpotScreen::LateUpdate() {
    if (_hotSpot && _hotSpot->IsActiveInScene()) _cover->MoveOver(SpotOf(*_hotSpot));
}

// `Height` counts only together with `Middle`; a step without `Middle` gets the template's place
// and height back.
void HotSpotScreen::PlaceBubble(const Step& step) {
    const bool own = step.Middle.has_value();
    _bubble->SetAnchor(own ? Anchor::At(Vec2(0.5f)) : _bubblePlace.anchor);
    _bubble->SetMargins(own ? Insets() : _bubblePlace.margins);
    _bubble->SetHeight(own ? step.Height.value_or(_bubblePlace.height) : _bubblePlace.height);
    _bubble->Host().SetLocalPosition(step.Middle.value_or(Vec2()));
}

// `_index` counts from 0 and `step` from 1. With three steps, taps 1 and 2 lead on and tap 3
// closes. The number is kept in a local because `ShowStep` changes `_index`.
void HotSpotScreen::OnHandClicked() {
    const int step = _index + 1;
    if (step < SizeOf(_steps)) {
        WhileActive(ShowStep(step));
    } else {
        Close();
    }
    OnHotSpot(step);
    // What the step opened lies beneath the lesson, which goes on over it.
    UIManager::RaiseToTop(this);
}

}  // namespace redoubt
