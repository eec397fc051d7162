/*
 * Fills a product's card and turns a tap on it into a purchase. Init keeps the product and draws
 * the card; Refresh draws it again from the virtual texts that the kind of card supplies.
 * OnClicked tests the current state itself before it reaches Buy.
 */
#include "store/widgets/iap_item_ui.h"

#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "store/catalogue/iap_item_data.h"
#include "store/core/store_manager.h"
#include "store/widgets/popular_tag_ui.h"

namespace redoubt {

void IAPItemUI::Describe(Fields& fields) {
    FIELDS(content, icon, _titleText, _priceBack, priceText, loadingPriceGO, tag, tagText, popularTagUI);
}

void IAPItemUI::OnCreated() {
    Get<Button>()->Clicked.Connect(this, &IAPItemUI::OnClicked);
}

void IAPItemUI::Init(const IAPItemData& data, std::function<void()> onClick) {
    // Only the address is kept, so the data must outlive the card.
    Data = &data;
    this->onClick = std::move(onClick);
    Host().SetName(data.Id);
    icon->SetPicture(data.Icon);
    Refresh();
}

void IAPItemUI::Refresh() {
    // LiveWidget can refresh a card that Init has not reached yet.
    if (Data == nullptr) return;
    content->SetActive(Data->IsOffered());
    _titleText->SetText(Title());

    const std::string owned = OwnedText();
    const std::string price = owned.empty() ? PriceText() : owned;
    priceText->SetText(price);
    _priceBack->SetGreyscale(!owned.empty());
    loadingPriceGO->SetActive(price.empty());

    const std::string text = TagText();
    tag->SetActive(!text.empty());
    tagText->SetText(text);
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
    // The last refresh may be out of date, so the offer and the ownership are asked for again.
    if (!Data->IsOffered() || !OwnedText().empty()) return;
    if (onClick) onClick();
    Buy();
}

}  // namespace redoubt
