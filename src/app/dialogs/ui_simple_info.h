#pragma once

#include <string>

#include "app/screens/ui_screen.h"
#include "engine/text/lettering.h"

namespace redoubt {

class Button;
class Label;

/// One explanation, as of an event's rules. Unlike `BasicDialog` it does not hold the match.
class UISimpleInfo : public UIScreen {
public:
    void Init(const Wording& value);

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    Ref<Label> _text;
    Ref<Button> _okBtn;
};

}  // namespace redoubt
