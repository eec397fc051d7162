#pragma once

#include <limits>

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "liveops/events/live_ops_data.h"

namespace redoubt {

class Button;
class EventProgression;
class Image;
class Label;
class LevelItem;

/// One event in the event menu: its levels, its milestones or its leaderboard, and the button that starts a level.
class EventScreen : public Component {
public:
    /// For the selected event, whose record must exist.
    void Init(const LiveOpsData& event);
    /// Chooses the level to play.
    void Highlight(int index);

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void Build();
    void SetUpMilestones(int index);
    void StartButton();
    void UpgradeButton();
    void OnLeprechaunInfoClicked();

    LiveOpsData _data;
    /// The event whose levels and art are built, so that opening it again only chooses a level.
    int preparedId = std::numeric_limits<int>::min();
    Template<LevelItem> _levelTemplate;
    std::vector<Ref<LevelItem>> _items;
    Ref<Object> _levels;
    Ref<EventProgression> _progression;
    Ref<Object> _leaderboard;
    Ref<Label> _header;
    Ref<Object> _fgParent;
    Ref<Object> _bgParent;
    Ref<Object> _hiddenObjectParent;
    Ref<Image> _hiddenObjectImage;
    Ref<Label> _leprechaunTxt;
    Ref<Button> _info;
    Ref<Button> _hangarBtn;
    Ref<Button> _start;
};

}  // namespace redoubt
