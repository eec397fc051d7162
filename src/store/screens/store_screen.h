#pragma once

#include <optional>
#include <vector>

#include "app/screens/ui_screen.h"

namespace redoubt {

class Button;
class IAPSectionUI;
class ScrollView;
class StoreCategoryUI;

/// The store: sections side by side on one shelf, under tabs that follow the scrolling and jump to them.
class StoreScreen : public UIScreen {
public:
    /// Builds the sections anew. `onClose` runs once, however the store is closed; without one an earlier one is kept.
    void Init(std::function<void()> onClose);
    void Refresh();
    void RefreshCategories();
    void ResetScrollView();
    /// To the start if no section of that id is on offer.
    void JumpToCategory(std::string id);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    /// Follows the shelf with the tabs; builds the sections first if whatever opened the store did not.
    void LateUpdate() override;

private:
    void OnCloseStarted() override;
    /// In Persian the shelf runs from right to left, and begins at its right end.
    static bool IsRightToLeft();
    /// How far the shelf can scroll.
    float Overhang() const;
    /// How far the shelf must scroll, in the reader's direction, to begin with that section.
    float OffsetOf(const IAPSectionUI& section) const;
    /// How far the shelf has scrolled in the reader's direction.
    float ReadSoFar() const;
    /// Where the shelf stands when it has scrolled that far in the reader's direction, or as far as it can.
    float PositionReading(float read) const;
    /// Where the shelf stands when it begins with that section.
    float PositionOf(size_t index) const;

    /// How far the player has read along the shelf, in terms that outlast a new layout: the section at the reader's
    /// edge and the share of its width read past its start, or the shelf's far end.
    struct Place {
        size_t section = 0;
        float share = 0;
        bool isAtEnd = false;
    };
    Place PlaceInView() const;
    /// At once there, as laid out in this frame.
    void StandAt(Place place);
    void Highlight(size_t index);
    /// Where the shelf is taller than the sections, as on a 4:3 screen, they take in more rows of cards.
    void FillTheHeight();
    Task GlideTo(size_t index);

    std::vector<Ref<IAPSectionUI>> _sections;
    Ref<IAPSectionUI> _tutorialSection;
    /// Scrolls the tabs, each of which belongs to the section of its id, when they do not all fit.
    Ref<ScrollView> _categories;
    std::vector<Ref<StoreCategoryUI>> _tabs;
    Ref<ScrollView> _scrollRect;
    Ref<Button> _backButton;
    float scrollDuration = 0.3f;
    /// What one more card in a column takes of the height, with the spacing.
    float cardRowHeight = 240;
    Task _glide;
    /// Where the shelf stood when the lit tab was last reckoned: it is reckoned again once the shelf has moved on.
    float _highlightedAt = 0;
    /// The section whose tab is lit.
    size_t _litSection = 0;
    /// As the player saw the shelf in the last frame, to keep to when the layout changes under it.
    Place _place;
    /// The shelf's size in the last frame, to see the window change shape.
    std::optional<Vec2> _shelfSize;
    bool _isBuilt = false;
    std::function<void()> _onClose;
};

}  // namespace redoubt
