#include "store/widgets/iap_item_ui.h"

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "store/catalogue/iap_item_data.h"
#include "store/core/store_manager.h"
#include "store/widgets/popular_tag_ui.h"

namespace redoubt {

void IAPItemUI::Describe(Fields& fields) {
    FIELDS(_content, _icon, _titleText, _priceBack, _priceText, _loadingPrice, _tag, _tagText, popularTagUI);
}

void IAPItemUI::OnCreated() {
    Get<Button>()->Clicked.Connect(this, &IAPItemUI::OnClicked);
}

void IAPItemUI::Init(const IAPItemData& data, std::function<void()> onClick) {
    Data = &data;
    _onClick = std::move(onClick);
    Host().SetName(data.Id);
    _icon->SetPicture(data.Icon);
    Refresh();
}

void IAPItemUI::Refresh() {
    if (Data == nullptr) return;
    _content->SetActive(Data->IsOffered());
    _titleText->SetText(Title());

    const std::string owned = OwnedText();
    const std::string price = owned.empty() ? PriceText() : owned;
    _priceText->SetText(price);
    _priceBack->SetGreyscale(!owned.empty());
    _loadingPrice->SetActive(price.empty());

    const std::string tag = TagText();
    _tag->SetActive(!tag.empty());
    _tagText->SetText(tag);
    popularTagUI->Init(Popularity());
}

std::string IAPItemUI::PriceText() const {
    return StoreManager::PriceText(*Data);
}

PopularType IAPItemUI::Popularity() const {
    return StoreManager::GetPopularType(Data->ID());
}

void IAPItemUI::Buy() {
    StoreManager::Purchase(Data->ID());
}

void IAPItemUI::OnClicked() {
    if (!Data->IsOffered() || !OwnedText().empty()) return;
    if (_onClick) _onClick();
    Buy();
}

}  // namespace redoubt
