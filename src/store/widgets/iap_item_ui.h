#pragma once

#include <functional>
#include <string>

#include "store/catalogue/popular_product_configs.h"
#include "store/widgets/live_widget.h"

namespace redoubt {

class Image;
class Label;
class PopularTagUI;
struct IAPItemData;

/// A product's card, made from store/_card; a tap buys the product. Its price is always that of the id it would buy.
/// A kind of card only says what it shows in each place.
class IAPItemUI : public LiveWidget {
public:
    /// `onClick` runs just before the purchase starts.
    void Init(const IAPItemData& data, std::function<void()> onClick = {});
    void Refresh() override;

    void Describe(Fields& fields) override;
    void OnCreated() override;

protected:
    template <class Item>
    const Item& DataAs() const {
        return dynamic_cast<const Item&>(*Data);
    }

    virtual std::string Title() const = 0;
    virtual std::string TagText() const { return {}; }
    /// What stands in place of the price while the product cannot be bought; otherwise empty.
    virtual std::string OwnedText() const { return {}; }
    virtual std::string PriceText() const;
    virtual PopularType Popularity() const;
    virtual void Buy();

    const IAPItemData* Data = nullptr;

private:
    void OnClicked();

    Ref<Object> content;
    Ref<Image> icon;
    Ref<Label> _titleText;
    Ref<Image> _priceBack;
    Ref<Label> priceText;
    Ref<Object> loadingPriceGO;
    Ref<Object> tag;
    Ref<Label> tagText;
    Ref<PopularTagUI> popularTagUI;
    std::function<void()> onClick;
};

}  // namespace redoubt
