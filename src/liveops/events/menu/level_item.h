#pragma once

#include "engine/scene/component.h"
#include "liveops/events/live_ops_data.h"

namespace redoubt {

class Button;
class Label;

/// A level in a live event's list. It is locked until those before it have been passed.
class LevelItem : public Component {
public:
    /// With the level's index, for the event's screen to highlight it.
    Signal<int> Chosen;

    void Init(int levelIndex, const EventLevel& level);
    void Lock() { SetLocked(true); }
    void unLock() { SetLocked(false); }
    void SetHighlighted(bool isHighlighted) { highlight->SetActive(isHighlighted); }

    void Describe(Fields& fields) override;
    void OnCreated() override;

    int index = 0;
    EventLevel data;

private:
    void SetLocked(bool isLocked);

    Ref<Label> text;
    Ref<Object> highlight;
    Ref<Object> lockGo;
    Ref<Button> btn;
};

}  // namespace redoubt
