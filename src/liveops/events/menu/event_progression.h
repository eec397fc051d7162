#pragma once

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "liveops/events/live_ops_data.h"

namespace redoubt {

class EventMilestone;
class Image;
class Label;

/// Gives the image the picture of what the selected event hides, if its skin has one.
void ShowHiddenObjectIcon(Image& icon);

/// The track of a level's milestones. Showing one that has been reached pays it.
class EventProgression : public Component {
public:
    void Refresh(const std::vector<EventReward>& milestones, int level, EventObjectiveType objective);

    void Describe(Fields& fields) override;

private:
    Ref<Object> _container;
    Template<EventMilestone> _template;
    Ref<Image> _fill;
    Ref<Label> _counter;
};

}  // namespace redoubt
