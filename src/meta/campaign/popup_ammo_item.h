#pragma once

#include <functional>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Image;
class Label;
struct LimitationInfo;
struct TurretSO;

/// A turret that a level offers: how many may be built, how far they may be raised, and a warning while the player's
/// hangar has less of it than the level asks for. A turret the level lists without a single upgrade step cannot be
/// built there, so it shows greyed out under a lock, as the build menu shows it, and never as unlimited.
class PopupAmmoItem : public Component {
public:
    void Initialize(std::function<void(Asset<TurretSO>)> onWarningIconClicked);
    void Setup(const LimitationInfo& info);

    void Describe(Fields& fields) override;
    void OnActivated() override;

private:
    void RefreshWarningIcon();

    Ref<Image> _image;
    Ref<Label> _count;
    Ref<Object> _noLimit;
    Ref<Object> _locked;
    Ref<Button> _warningIcon;
    std::vector<Ref<Image>> allIndicatorImage;
    Picture activeSprite;
    Picture disableSprite;
    Asset<TurretSO> turret;
};

}  // namespace redoubt
