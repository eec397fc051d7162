#pragma once

#include "engine/assets/asset.h"
#include "engine/render/picture.h"
#include "meta/hangar/screen/hnager_btn_base.h"
#include "records/item_type.h"

namespace redoubt {

class Animator;
class Label;
struct ExtraPowerInfoSO;

/// The card that sells an extra power, one at a time, and shows how many the player has.
class HangarExtraPowerBtn : public HnagerBtnBase {
public:
    /// The card modes keep cards in place of extra powers: `type` is the card that a purchase adds there. Where they
    /// have none for the power, it is not for sale.
    void Setup(Asset<ExtraPowerInfoSO> info, ItemType type);
    void Refresh() override;
    void OnClicked() override;

    void Describe(Fields& fields) override;

private:
    bool IsForSale() const;
    void Grant() const;

    Ref<Image> _image;
    Ref<Label> _title;
    Ref<Label> _desc;
    Ref<Label> _count;
    Ref<Label> _price;
    Ref<Image> countBack;
    Ref<Animator> _animator;
    Picture countBlue;
    Picture countRed;

    Asset<ExtraPowerInfoSO> _info;
    ItemType _type = ItemType::None;
};

}  // namespace redoubt
