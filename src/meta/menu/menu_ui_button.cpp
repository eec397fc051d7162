#include "engine/audio/audio_manager.h"
#include "engine/ui/button.h"

namespace redoubt {

namespace {

/// Makes the button beside it exchange one part of a menu for another. Either may be left out.
class MenuUiButton : public Component {
    void Describe(Fields& fields) override { FIELDS(isBack, OldObj, NewObj); }
    void OnCreated() override { Get<Button>()->Clicked.Connect(this, &MenuUiButton::Act); }

    void Act() {
        AudioManager::Play(isBack ? "close" : "click");
        if (OldObj) OldObj->SetActive(false);
        if (NewObj) NewObj->SetActive(true);
    }

    bool isBack = false;
    OptionalRef<Object> OldObj;
    OptionalRef<Object> NewObj;
};

REGISTER_COMPONENT(MenuUiButton);

}  // namespace

}  // namespace redoubt
