#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace redoubt {

class Button;
class MapManager;
class Pager;
class SeasonItem;

/// The campaign's page of the main menu: a carousel of the seasons, and the map of the one that was entered.
class UICampaignPanel : public Component {
public:
    /// The season number of the level played last, so negative after a mode's level; -1 when there was none.
    static inline int LastSeasonIndex = -1;
    /// From when the second season is found open until a moment after the player has been led into it.
    static inline bool tutorialCampainActive = false;

    /// The player is coming back from a campaign level.
    static bool HasMapToReopen();

    /// Each time the menu is shown.
    void Initialize();
    Task GoToCurrentSeason();
    /// Makes it the current season, if the player has entered it before and is looking at this page.
    static void onSelectSeasonCard(int index);
    static void ShowInform(const std::string& key);

    bool IsMapPanelOpen() const;
    void CloseMap();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;

private:
    void SetUpCards();
    void GamemodeChanged();
    void OnSeasonItemClicked(int index);
    void LoadClickedLevel(int index);
    void OpenMap();
    void OnSelectionPageChangedEvent(int index);
    void ShowArrows(bool previous, bool next);
    Task ActiveSeasonTutorial(Ref<SeasonItem> card);

    Ref<MapManager> _mapManager;
    Ref<Object> _seasonsParent;
    Ref<Object> _mapsPlaceObj;
    std::vector<Ref<Button>> _shopButtons;
    Ref<Pager> _horizontalScrollSnap;
    Ref<Button> _nextButton;
    Ref<Button> _preButton;
    Ref<Object> _levelButtonsContainer;
    int _uiSeasonIndex = 0;
    std::vector<Ref<SeasonItem>> _seasonItems;
};

}  // namespace redoubt
