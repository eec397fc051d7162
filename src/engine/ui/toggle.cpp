/*
 * Keeps an on/off state, shows one of two objects by it and, if exclusive, turns its exclusive
 * siblings off before it goes on itself.
 */
#include "engine/ui/toggle.h"

namespace redoubt {

REGISTER_COMPONENT(Toggle);

void Toggle::Describe(Fields& fields) {
    Button::Describe(fields);
    FIELDS(_on, _exclusive, _whenOn, _whenOff);
}

void Toggle::OnCreated() {
    Button::OnCreated();
    SetOnSilently(_on);
}

void Toggle::SetOn(bool on) {
    if (_on == on) return;
    // Rivals go off through SetOn first, so that they emit. The silent pass in SetOnSilently then
    // finds them off already.
    if (on) TurnRivalsOff(&Toggle::SetOn);
    SetOnSilently(on);
    Changed.Emit(on);
}

void Toggle::SetOnSilently(bool on) {
    if (on) TurnRivalsOff(&Toggle::SetOnSilently);
    _on = on;
    if (_whenOn) _whenOn->SetActive(on);
    if (_whenOff) _whenOff->SetActive(!on);
}

void Toggle::OnPressed() {
    // An exclusive toggle that is on asks for on again, and SetOn returns at once.
    SetOn(_exclusive || !_on);
    Button::OnPressed();
}

void Toggle::TurnRivalsOff(void (Toggle::*set)(bool)) {
    if (!_exclusive || !Host().Parent()) return;
    for (const Ref<Object>& sibling : Host().Parent()->Children()) {
        Toggle* rival = sibling->Get<Toggle>().Get();
        // Passing false ends the recursion, since only turning on looks for rivals.
        if (rival != nullptr && rival != this && rival->_exclusive) (rival->*set)(false);
    }
}

}  // namespace redoubt
