/*
 * Builds the catalogue of screen templates and keeps the one instance made from each. FindOrCreate
 * hands out the instance, Show places it in a layer and starts its opening, and Close starts its
 * closing by id. Layers must be registered with AddScreenParent before a persistent screen is
 * added to them.
 */
#include "app/screens/ui_system.h"

#include "base/log.h"
#include "engine/assets/data.h"

namespace redoubt {

REGISTER_ASSET(UIResourceData);

void UIResourceData::Describe(Fields& fields) {
    FIELDS(_folder);
}

void UIResourceData::Validate() const {
    if (!Blueprint::checkAtOnce) return;
    for (const auto& [id, source] : UiBases()) {
        if (!source.As<Object>()->Get<UIScreen>()) throw DataError(NameOf(id) + " has no screen component at its top");
    }
}

std::map<ScreenIds, Template<UIScreen>> UIResourceData::UiBases() const {
    std::map<ScreenIds, Template<UIScreen>> templates;
    for (const std::string& document : Data::DocumentsIn(_folder)) {
        const auto source = Template<UIScreen>::Load(document);
        // A document whose name is no ScreenIds value is passed over. Of two with the same name
        // the first one found stays, since try_emplace does not overwrite.
        if (const auto id = ParseEnum<ScreenIds>(source.Name())) templates.try_emplace(*id, source);
    }
    return templates;
}

Ref<Object> UISystem::GetScreenParent(ScreenLocationTypes layer) const {
    const auto found = _screenParents.find(layer);
    if (found == _screenParents.end()) throw std::logic_error("the layer " + NameOf(layer) + " has no parent");
    return found->second;
}

void UISystem::AddPersistScreen(Ref<UIScreen> screen, ScreenIds id, ScreenLocationTypes layer, bool hideAtStart) {
    if (_screens[id]) return Log::Error("there already is a screen with {} Id", NameOf(id));
    _screens[id] = screen;
    // The id comes before PlaceIn, which activates the screen and calls Initialize: either may
    // already ask for ScreenId() or call Close(), which goes by that id.
    screen->_screenId = id;
    screen->PlaceIn(GetScreenParent(layer));
    // Skips the closing clip and OnCloseStarted, but OnCloseFinished is still called.
    if (hideAtStart) screen->FinishClose();
}

Ref<UIScreen> UISystem::FindOrCreate(ScreenIds id) {
    // A reference to the slot in the map, so the assignment below also stores the new screen. If
    // the template is missing the slot stays empty, and the next call looks again and logs again.
    Ref<UIScreen>& screen = _screens[id];
    if (screen) return screen;
    if (!_templates.contains(id)) {
        Log::Error("there is no screen with {} Id", NameOf(id));
        return nullptr;
    }
    // Created inactive, so that the id is in place before anything activates the screen.
    screen = _templates.at(id).CreateInactive();
    screen->_screenId = id;
    return screen;
}

void UISystem::Show(UIScreen& screen, Ref<Object> parent, UIScreen::Callback onShowFinished) {
    screen.PlaceIn(parent);
    screen.BeginShow(std::move(onShowFinished));
}

void UISystem::Close(ScreenIds id) {
    // An id that was never opened yields an empty reference here, and the call does nothing.
    if (const Ref<UIScreen> screen = _screens[id]) screen->BeginClose();
}

}  // namespace redoubt
