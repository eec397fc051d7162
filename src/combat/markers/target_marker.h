#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/render/picture.h"
#include "level/board/base_cell.h"

namespace redoubt {

class Sprite;

/// A frame on the board that asks where a power or a turret is to go. It takes taps ahead of the cell under it, and
/// none from the moment it begins to shrink away.
class TargetMarker : public BaseCell {
public:
    void DestroyMe();
    void HideSniper() { _sniper->SetActive(false); }

    void Describe(Fields& fields) override;
    void OnTap(const PointerEvent& event) override;

protected:
    /// Bounces in, from `scale` times the usual size.
    void Appear(Vec2 centre, const Picture& icon, float scale = 1);
    /// Lets a tutorial name the marker after its target, if that has a name.
    void TakeTutorialId(const Object& target, const std::string& suffix);
    /// Once it has shrunk.
    virtual void Vanish() { Host().Destroy(); }
    virtual void OnChosen() = 0;

    bool _interactable = true;
    Ref<Sprite> _outline;
    Ref<Sprite> _back;
    Ref<Sprite> _icon;

private:
    Ref<Object> myOutlineTransform;
    /// The cross-hairs.
    Ref<Object> _sniper;
};

/// Has each marker shrink away, and empties the list.
template <class Marker>
void RemoveMarkers(std::vector<Ref<Marker>>& markers) {
    for (const Ref<Marker>& marker : std::exchange(markers, {})) {
        if (marker) marker->DestroyMe();
    }
}

}  // namespace redoubt
