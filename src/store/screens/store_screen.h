#pragma once

#include "app/screens/ui_screen.h"

namespace redoubt {

/// The store, in sections.
class StoreScreen : public UIScreen {
public:
    void Init(std::function<void()> /*onClose*/) {}
    void Refresh() {}
    void RefreshCategories() {}
    void ResetScrollView() {}
    void JumpToCategory(const std::string& /*id*/) {}
};

}  // namespace redoubt
