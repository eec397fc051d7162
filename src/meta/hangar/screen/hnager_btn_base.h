#pragma once

#include <string>

#include "base/ordered_map.h"
#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Image;

/// The base of the hangar's buttons. All follow every purchase, and of those in one group the last tapped is lit.
class HnagerBtnBase : public Component {
public:
    /// Shows what the player's record holds now.
    virtual void Refresh() {}
    virtual void OnClicked();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;

protected:
    virtual void ActiveInGroup();
    virtual void InactiveInGroup();

    /// Tutorials point at `look` by the id, and listen to the button by the id with "-act" after it.
    void SetTutorialIds(const std::string& id, Object& look);

    Ref<Button> _btn;
    OptionalRef<Image> _backImg;

private:
    /// The lit button of each group.
    static inline OrderedMap<int, Ref<HnagerBtnBase>> Groups;

    /// 0 for none.
    int GroupId = 0;
};

}  // namespace redoubt
