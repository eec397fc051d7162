#pragma once

#include "engine/scene/component.h"
#include "modes/train/train_info_popup_data.h"

namespace redoubt {

class Button;
class Image;
class Label;
class PopUpPageIcons;

/// Explains a mode in slides; its template is train/info_popup. The first time, it can be closed only from the last.
class TrainInfoPopup : public Component {
public:
    /// Hides it.
    void Init(TrainInfoPopupData popupData);
    /// At the first slide.
    void Show();

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void Switch(int slide);

    Ref<PopUpPageIcons> _icons;
    Ref<Image> _pic;
    Ref<Label> _text;
    Ref<Button> _nextButton;
    Ref<Button> _previousButton;
    Ref<Button> _closeButton;
    TrainInfoPopupData _popupData;
    int _currentSlide = 0;
};

}  // namespace redoubt
