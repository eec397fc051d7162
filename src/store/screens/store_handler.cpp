/*
 * Runs a store screen in which each of three tabs has its own list of objects to show. OnCreated
 * must come first, since it fills packArrays, which Initialize and SetActive read through;
 * Initialize then sets up the sections and opens the first tab. A click ends in OnClick_Tab, which
 * shows one list, hides the other two and repaints the tabs.
 */
#include "store/screens/store_handler.h"

#include "engine/animation/tween.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "store/screens/iap_section_ui.h"

namespace redoubt {

REGISTER_COMPONENT(StoreHandler);

void StoreHandler::Describe(Fields& fields) {
    FIELDS(_backButton, defaultTextColor, activeTextColor, defaultTabSprite, activeTabSprite, defaultTabsSpriteArray,
           activeTabsSpriteArray, tabImages, tabIconImages, tabTexts, coinPackArray, gemPackArray, othersPackArray);
}

void StoreHandler::OnCreated() {
    _backButton->Clicked.Connect(this, [this] { Close(); });
    // The order must match TabType, whose value is the index in SetActive: Gold is 0, Gem 1 and
    // Other 2.
    packArrays = {&coinPackArray, &gemPackArray, &othersPackArray};
    for (size_t i = 0; i < tabImages.size(); ++i) {
        const Ref<Button> button = tabImages[i]->Get<Button>();
        // The image's place in tabImages becomes its TabType, so the images have to stand in the
        // order of the enum.
        if (button) button->Clicked.Connect(this, [this, i] { OnClick_Tab(static_cast<TabType>(i)); });
    }
}

void StoreHandler::Initialize() {
    for (const std::vector<Ref<Object>>* objects : packArrays) {
        for (const Ref<Object>& object : *objects) {
            for (const Ref<IAPSectionUI>& section : object->GetAllInChildren<IAPSectionUI>(Search::All)) {
                section->Init();
            }
        }
    }
    OnClick_Tab(TabType::Gold);
}

void StoreHandler::Init(std::function<void()> onClose) {
    if (onClose) _onClose = std::move(onClose);
}

void StoreHandler::OnCloseStarted() {
    // The callback is taken out before it is called, so it cannot run a second time even if it
    // leads back here.
    if (const auto onClose = std::exchange(_onClose, {})) onClose();
}

void StoreHandler::OnClick_Tab(TabType type) {
    for (const TabType tab : {TabType::Gold, TabType::Gem, TabType::Other}) SetActive(tab, tab == type);
    UpdateTabColors(type);
}

void StoreHandler::SetActive(TabType type, bool active) {
    for (const Ref<Object>& object : *packArrays[static_cast<size_t>(type)]) object->SetActive(active);
}

void StoreHandler::UpdateTabColors(TabType type) {
    constexpr float kSeconds = 0.3f;
    const size_t active = static_cast<size_t>(type);
    for (size_t i = 0; i < tabImages.size(); ++i) {
        const bool isActive = i == active;
        if (i < tabTexts.size()) {
            Tween::Tint(tabTexts[i], isActive ? activeTextColor : defaultTextColor, kSeconds).With(Ease::InOutQuad);
        }
        tabImages[i]->SetPicture(isActive ? activeTabSprite : defaultTabSprite);
        const auto& icons = isActive ? activeTabsSpriteArray : defaultTabsSpriteArray;
        // Labels and icons may be fewer than the tabs; a tab without one at its index still
        // changes its own picture.
        if (i < tabIconImages.size() && i < icons.size()) tabIconImages[i]->SetPicture(icons[i]);
    }
}

}  // namespace redoubt
