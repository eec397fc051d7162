#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Image;
class Label;
struct LiveOpsData;

/// An event's card in the event menu.
class EventItem : public Component {
public:
    /// With the event's position in the loaded list.
    Signal<int> Chosen;

    void Init(const LiveOpsData& event, int index);
    void LockItem(bool comingSoon);

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    void StartClick() { Chosen.Emit(_index); }

    Ref<Label> _title;
    Ref<Label> _rewards;
    Ref<Label> _cost;
    Ref<Image> _poster;
    Ref<Object> _lockCover;
    Ref<Object> _comingSoon;
    Ref<Button> _enter;
    int _index = 0;
};

}  // namespace redoubt
