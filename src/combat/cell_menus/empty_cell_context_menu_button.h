#pragma once

#include "combat/cell_menus/base_context_menu.h"
#include "engine/assets/asset.h"
#include "engine/audio/sound.h"
#include "records/limitation_info.h"

namespace redoubt {

class Button;
class Image;
class Label;
struct TurretSO;

/// One kind of turret in the build menu. It takes the name of its turret, such as "MG". A locked one ignores taps.
class EmptyCellContextMenuButton : public Component {
public:
    /// Empty for a slot that the level leaves unused.
    Asset<TurretSO> Turret;
    LimitationInfo Limitation;
    bool isLocked = true;
    bool IsHaveMoney = false;

    void Setup(TurretID id);
    /// False if the level forbids the kind, or as many stand as it allows.
    bool IsAllowed() const;

    /// The first of two taps, and the tap that builds.
    void ShowVerify();
    void CreateTurret();
    void HideVerify();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;

private:
    void Refresh();
    /// False if it is locked or too dear; the latter is said aloud.
    bool AcceptTap();

    Ref<Button> _button;
    Ref<Image> Sprite;
    Ref<Object> LockSprite;
    Ref<Label> Price;
    /// The shade over the picture and the red price, while it is too dear.
    Ref<Object> DisableCover;
    Ref<Label> DisableCover2;
    Ref<Button> Verify;
    Sound soundEffectStringKey;
    Refusal _refusal;
};

}  // namespace redoubt
