/*
 * Shows the picture that StoreManager gives for a kind of popularity, and hides the image when
 * that picture is empty.
 */
#include "store/widgets/popular_tag_ui.h"

#include "engine/ui/image.h"
#include "store/core/store_manager.h"

namespace redoubt {

REGISTER_COMPONENT(PopularTagUI);

void PopularTagUI::Describe(Fields& fields) {
    FIELDS(popularTagImg);
}

void PopularTagUI::Init(PopularType type) {
    if (!popularTagImg) return;
    const Picture icon = StoreManager::GetPopularIcon(type);
    popularTagImg->SetActive(static_cast<bool>(icon));
    popularTagImg->SetPicture(icon);
}

}  // namespace redoubt
