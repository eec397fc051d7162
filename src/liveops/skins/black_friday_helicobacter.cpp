#include "liveops/skins/black_friday_helicobacter.h"

#include "engine/scene/time.h"

namespace redoubt {

REGISTER_COMPONENT(BlackFridayHelicobacter);

void BlackFridayHelicobacter::Describe(Fields& fields) {
    FIELDS(_obj1, _obj2, _interval);
}

void BlackFridayHelicobacter::OnCreated() {
    _obj1->SetActive(true);
    _obj2->SetActive(true);
}

void BlackFridayHelicobacter::FrameUpdate() {
    _timer += Time::Delta();
    if (_timer < _interval) return;
    _timer = 0;
    // Both are lit at first; from the first switch on they alternate.
    const bool wasLit = _obj1->IsActive();
    _obj1->SetActive(!wasLit);
    _obj2->SetActive(wasLit);
}

}  // namespace redoubt
