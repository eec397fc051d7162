/*
 * Names the open screens in the order UIManager holds them, passing over references that are no
 * longer set.
 */
#include "app/screens/ui_manager.h"
#include "tools/drive/command.h"

namespace redoubt::drive {
namespace {

const LookSection kScreens("screens", [] {
    Json::Array names;
    for (const Ref<UIScreen>& screen : UIManager::OpenScreens()) {
        if (screen) names.push_back(NameOf(screen->ScreenId()));
    }
    return Json(std::move(names));
});

}  // namespace
}  // namespace redoubt::drive
