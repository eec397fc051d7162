#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/scene/component.h"

namespace redoubt {

class Group;
class Label;

/// What the bot owns against a player of that rating: by turret, the sub-upgrades of each level that it may reach.
OrderedMap<std::string, std::vector<int>> BotHangarFor(int rating);

/// The lobby's search panel. After a few seconds it presents the bot, under a made-up name.
class FindOpp : public Component {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;
    void FrameUpdate() override { AnimateIcon(); }

private:
    static void setUpAiHangar();
    void AnimateIcon();
    void close();

    Ref<Group> back;
    Ref<Object> others;
    Ref<Object> graphic;
    Ref<Label> username;
    Ref<Object> _icon;
    /// Real seconds until the icon's next step.
    float _untilIconStep = 0;
};

}  // namespace redoubt
