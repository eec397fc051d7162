// Components that size an interface object from another's width when it appears.

#include "app/localization/set_all_texts_in_size.h"
#include "engine/ui/image.h"

namespace redoubt {
namespace {

/// Keeps a sliced image's borders in proportion: they have their own size when `measured` is `widthMult` wide.
class PPUFixer : public Component {
    void Describe(Fields& fields) override { FIELDS(_widthMult, _image, _measured); }
    void OnActivated() override { Fit(); }

    void FrameUpdate() override {
        Fit();
        SetEnabled(false);
    }

    void Fit() {
        const float width = Box::Of(*_measured).Width();
        if (width > 0 && _widthMult > 0) _image->SetDetailScale(width / _widthMult);
    }

    float _widthMult = 1;
    Ref<Image> _image;
    Ref<Object> _measured;
};

/// Takes a share of its parent's size along the chosen axes.
class UiScaler : public Component {
    void Describe(Fields& fields) override { FIELDS(_isX, _isY, _scaleX, _scaleY); }

    void OnStart() override {
        Box& box = Box::Of(Host());
        if (_isX) box.SetWidth(box.ParentSize().x * _scaleX);
        if (_isY) box.SetHeight(box.ParentSize().y * _scaleY);
    }

    bool _isX = false;
    bool _isY = false;
    float _scaleX = 1;
    float _scaleY = 1;
};

/// Scales down if it is wider than its parent.
class FitInParentLayout : public Component {
    void OnActivated() override {
        const Box& box = Box::Of(Host());
        const float room = box.ParentSize().x;
        if (room > 0 && room < box.Width()) Host().SetLocalScale(room / box.Width());
    }
};

/// Takes a share of its parent's width, less margins and up to a limit.
class ScaleAndMaxSize : public Component {
    void Describe(Fields& fields) override { FIELDS(_xPercentage, _marginX, _maxSize); }
    void OnActivated() override { Fit(); }
    void OnStart() override { Fit(); }

    void Fit() {
        Box& box = Box::Of(Host());
        box.SetWidth(std::min(box.ParentSize().x * _xPercentage - 2 * _marginX, _maxSize));
        if (const auto texts = Get<SetAllTextsInSize>()) texts->ChangeSize();
    }

    float _xPercentage = 1;
    float _marginX = 0;
    float _maxSize = std::numeric_limits<float>::max();
};

REGISTER_COMPONENT(PPUFixer);
REGISTER_COMPONENT(UiScaler);
REGISTER_COMPONENT(FitInParentLayout);
REGISTER_COMPONENT(ScaleAndMaxSize);

}  // namespace
}  // namespace redoubt
