#pragma once

#include <string>
#include <vector>

#include "app/utilities/value_holders.h"
#include "engine/assets/asset.h"
#include "engine/render/picture.h"

namespace redoubt {

struct IAPItemData;

/// Gives the player what a product holds. Each kind is paired in the catalogue with the records that it reads.
class IAPItemOnPurchased : public DataAsset {
public:
    virtual void Purchase(const IAPItemData& /*data*/) const {}
};

/// What the player is shown after a purchase: a picture, a line beneath it, and a row of smaller rewards.
struct Receipt {
    struct Chip {
        Picture picture;
        std::string text;
    };

    Picture picture;
    std::string headline;
    std::vector<Chip> chips;
};

/// Something that the store sells.
struct IAPItemData {
    virtual ~IAPItemData() = default;

    /// Without a switch the product is always offered.
    Asset<BoolSO> IsActive;
    /// Never ends in a branch or discount suffix.
    std::string Id;
    Picture Icon;
    Asset<IAPItemOnPurchased> OnPurchase;
    /// The price that the purchasing sandbox asks; 0 for what is not sold for money.
    int Cents = 0;

    bool IsOffered() const { return !IsActive || *IsActive; }
    /// The id that it is sold under now. Every discount level is a product of its own.
    virtual std::string ID() const { return Id; }
    virtual bool CanBeDiscounted() const { return false; }
    virtual Receipt GetReceipt() const { return {Icon, {}, {}}; }

    void Describe(Fields& fields) { FIELDS(IsActive, Id, Icon, OnPurchase, Cents); }
};

/// One part of the catalogue, in the order of display.
template <class Item>
struct IAPItemList {
    std::vector<Item> Data;

    void Describe(Fields& fields) { FIELDS(Data); }
};

}  // namespace redoubt
