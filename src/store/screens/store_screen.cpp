/*
 * Keeps a horizontal shelf of sections and a row of tabs in step. Places on the shelf are reckoned
 * as a distance in the reader's direction and turned into a content position last, so both reading
 * directions share the same code. In each frame LateUpdate fits the rows to the height, builds the
 * sections if Init has not run since activation, holds or records the player's place, and lights
 * the tab of the section in view. JumpToCategory lights its tab at once and starts a glide that
 * moves the shelf over several frames.
 */
#include "store/screens/store_screen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "app/events/event_manager.h"
#include "engine/scene/time.h"
#include "engine/text/translations.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "store/catalogue/first_purchase_manager.h"
#include "store/screens/iap_section_ui.h"
#include "store/screens/store_category_ui.h"
#include "store/widgets/live_widget.h"

namespace redoubt {

REGISTER_COMPONENT(StoreScreen);

void StoreScreen::Describe(Fields& fields) {
    FIELDS(_tutorialSection, _categories, _scrollRect, _backButton, scrollDuration, cardRowHeight);
}

void StoreScreen::OnCreated() {
    FirstPurchaseManager::Init(0);
    _backButton->Clicked.Connect(this, [this] { Close(); });
    _sections = _scrollRect->Content().GetAllInChildren<IAPSectionUI>(Search::All);
    _tabs = _categories->Content().GetAllInChildren<StoreCategoryUI>(Search::All);
}

void StoreScreen::OnActivated() {
    // Makes the next LateUpdate build the sections and go to the start, unless a call to Init
    // comes first.
    _isBuilt = false;
    _shelfSize.reset();
    // The shelf turns round with the reading direction: what the player was reading stays in view.
    Translations::LanguageChanged().Connect(Activation(), [this] { StandAt(_place); });
    EventManager::SubscribeWhileActive(EventKeys::ON_STORE_DATA_CHANGED, this, [this] {
        RefreshCategories();
        Refresh();
    });
}

void StoreScreen::Init(std::function<void()> onClose) {
    if (onClose) _onClose = std::move(onClose);
    _isBuilt = true;
    _litSection = _sections.size();  // So that the tab row moves to whichever tab is chosen first.
    for (const auto& section : _sections) section->Init();
    RefreshCategories();
}

void StoreScreen::OnCloseStarted() {
    if (const auto onClose = std::exchange(_onClose, {})) onClose();
}

void StoreScreen::Refresh() {
    FirstPurchaseManager::Init(1);
    for (const auto& widget : Host().GetAllInChildren<LiveWidget>()) widget->Refresh();
}

void StoreScreen::RefreshCategories() {
    for (const auto& section : _sections) section->CheckActive();
    for (const auto& tab : _tabs) {
        // The match is exact, case included. A tab is hidden both when no section has its ID and
        // when that section is inactive.
        const auto section = std::ranges::find(_sections, tab->ID, &IAPSectionUI::ID);
        tab->Host().SetActive(section != _sections.end() && (*section)->IsActive());
    }
}

void StoreScreen::ResetScrollView() {
    _glide.Cancel();
    // Lays the shelf out first, since its far end is where a right-to-left reader begins.
    _scrollRect->SetNormalizedPosition(IsRightToLeft() ? 1 : 0, 0);
    _categories->SetNormalizedPosition(IsRightToLeft() ? 1 : 0, 0);
    _highlightedAt = _scrollRect->ContentPosition().x;
    // With no active section this gives _sections.size(), an index that Highlight accepts.
    Highlight(std::ranges::find_if(_sections, [](auto section) { return section->IsActive(); }) - _sections.begin());
}

void StoreScreen::JumpToCategory(std::string id) {
    // Just the requested id is put in lower case, so a section's own ID must already be so to be
    // found. The cast matters because tolower is undefined for negative characters.
    for (char& letter : id) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // The tutorial sends the player for currency, and it is its free pack that they are to find.
    if (_tutorialSection->IsActive() && (id == "cash" || id == "tokens")) id = _tutorialSection->ID;
    const auto found =
        std::ranges::find_if(_sections, [&](auto section) { return section->IsActive() && section->ID == id; });
    if (found == _sections.end()) return ResetScrollView();
    _glide.Cancel();
    _glide = WhileActive(GlideTo(found - _sections.begin()));
}

bool StoreScreen::IsRightToLeft() {
    return Translations::Current().rightToLeft;
}

float StoreScreen::Overhang() const {
    // A shelf narrower than its window gives 0, not a negative number, which also keeps the range
    // in PositionReading valid for clamp.
    return std::max(0.0f, Box::Of(_scrollRect->Content()).Width() - Box::Of(_scrollRect->Host()).Width());
}

float StoreScreen::OffsetOf(const IAPSectionUI& section) const {
    const Rect shelf = Box::Of(_scrollRect->Content()).ScreenBounds();
    const Rect bounds = Box::Of(section.Host()).ScreenBounds();
    // Both edges move together as the shelf scrolls, so the result does not depend on where it
    // stands. With the shelf's left edge at -500 and the section's at 300, the offset is 800.
    return IsRightToLeft() ? shelf.max.x - bounds.max.x : bounds.min.x - shelf.min.x;
}

float StoreScreen::ReadSoFar() const {
    const float position = _scrollRect->ContentPosition().x;
    // With an overhang of 1000, a content position of -300 means 300 read from left to right, but
    // 700 from right to left. PositionReading turns either back into -300.
    return IsRightToLeft() ? position + Overhang() : -position;
}

float StoreScreen::PositionReading(float read) const {
    read = std::clamp(read, 0.0f, Overhang());
    return IsRightToLeft() ? read - Overhang() : -read;
}

float StoreScreen::PositionOf(size_t index) const {
    return PositionReading(OffsetOf(*_sections[index]));
}

StoreScreen::Place StoreScreen::PlaceInView() const {
    const float read = ReadSoFar();
    // The end counts from one unit before it. A shelf too short to scroll has an overhang of 0, so
    // it is at its end as well.
    if (read >= Overhang() - 1) return {.isAtEnd = true};
    std::optional<Place> place;
    for (size_t index = 0; index < _sections.size(); ++index) {
        const IAPSectionUI& section = *_sections[index];
        if (!section.IsActive()) continue;
        const float offset = OffsetOf(section);
        // The last active section that starts at or before the reader's edge wins; the first one
        // is taken even if it starts later, with a negative share. With 900 read, a section that
        // starts at 800 and is 400 wide gives a share of 0.25.
        if (place && offset > read) break;
        place = Place{index, (read - offset) / std::max(1.0f, Box::Of(section.Host()).Width())};
    }
    return place.value_or(Place{});
}

void StoreScreen::StandAt(Place place) {
    _glide.Cancel();
    _scrollRect->StopMovement();
    // The offsets and widths below are read from the layout, which has to be current before the
    // place is turned into a position.
    Box::Of(_scrollRect->Host()).LayOutNow();
    float read = Overhang();
    if (!place.isAtEnd && place.section < _sections.size()) {
        const IAPSectionUI& section = *_sections[place.section];
        read = OffsetOf(section) + place.share * Box::Of(section.Host()).Width();
    }
    // Stored as the position already dealt with, so that LateUpdate does not take this move for
    // scrolling and light another tab.
    _highlightedAt = PositionReading(read);
    _scrollRect->SetContentPosition({_highlightedAt, 0});
}

Task StoreScreen::GlideTo(size_t index) {
    Highlight(index);
    _scrollRect->StopMovement();
    const float start = _scrollRect->ContentPosition().x;
    for (float elapsed = 0;; elapsed += Time::RealDelta()) {
        const float goal = PositionOf(index);
        // From 0 to a goal of -600, a third of the duration gives -200. Once the time is up the
        // share is exactly 1, so the glide lands on its goal, and a duration of 0 jumps there
        // without a division.
        const float share = elapsed < scrollDuration ? elapsed / scrollDuration : 1;
        _highlightedAt = start + (goal - start) * share;
        _scrollRect->SetContentPosition({_highlightedAt, 0});
        if (share >= 1) co_return;
        co_await NextFrame();
    }
}

void StoreScreen::FillTheHeight() {
    if (_sections.empty()) return;
    const float room = Box::Of(_scrollRect->Host()).Height() - Box::Of(_sections.front()->Host()).Height();
    // The first section's height stands for all, with the extra rows it already has, so this is a
    // change to their number. At 240 a row, 500 to spare adds 2 rows; 100 too little gives -1 and
    // takes one away, where a plain cast would give 0.
    const int more = static_cast<int>(std::floor(room / cardRowHeight));
    const int rows = std::max(0, _sections.front()->ExtraRows() + more);
    for (const auto& section : _sections) section->SetExtraRows(rows, cardRowHeight);
}

void StoreScreen::LateUpdate() {
    FillTheHeight();
    if (!_isBuilt) {
        Init({});
        ResetScrollView();
    }
    // A window that changes shape moves the shelf's edges and its cards between columns, which would carry what the
    // player was reading off an edge: the shelf keeps to their place in the section, as when the language changes. A
    // glide to a section reckons its goal afresh in each frame.
    const Vec2 shelf = Box::Of(_scrollRect->Host()).GetSize();
    // The size is stored even while a glide runs, so the change is not acted on later, when the
    // glide is over. In the first frame after activation there is no old size, and the new one is
    // compared with itself.
    if (std::exchange(_shelfSize, shelf).value_or(shelf) != shelf && !_glide.IsRunning()) StandAt(_place);
    // Recorded only after StandAt has used the place of the last frame, which the new layout would
    // otherwise have overwritten.
    _place = PlaceInView();
    constexpr float kNearEdge = 300;
    const float position = _scrollRect->ContentPosition().x;
    // StandAt, GlideTo and ResetScrollView store the position they set, so their moves stop here
    // and leave the lit tab alone.
    if (std::abs(position - _highlightedAt) < 1) return;
    _highlightedAt = position;

    // The last sections may never reach the edge.
    const float share = _scrollRect->NormalizedPosition().x;
    const bool isAtEnd = IsRightToLeft() ? share < 0.01f : share > 0.99f;
    // Goes backwards, so the furthest section that has come near the reader's edge wins. With
    // sections at 0, 800 and 1500 and 600 read, the third is 900 away, but the second is 200 away
    // and is lit. At the end of the shelf the last active section is lit, however far off it
    // starts.
    for (size_t index = _sections.size(); index-- > 0;) {
        const IAPSectionUI& section = *_sections[index];
        if (section.IsActive() && (isAtEnd || OffsetOf(section) - ReadSoFar() < kNearEdge)) return Highlight(index);
    }
}

void StoreScreen::Highlight(size_t index) {
    const bool isNew = std::exchange(_litSection, index) != index;
    const std::string& chosen = index < _sections.size() ? _sections[index]->ID : "";
    // Deactivate and Activate both put out the tab's notification mark, so a mark shows only if it
    // is set after the latest highlight.
    for (const auto& tab : _tabs) tab->Deactivate();
    for (const auto& tab : _tabs) {
        if (tab->ID != chosen) continue;
        tab->Activate();
        // The chosen tab comes into view, unless the player has the row in hand.
        if (isNew && !_categories->IsDragged()) _categories->GlideTo(tab->Host());
    }
}

}  // namespace redoubt
