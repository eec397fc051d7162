#pragma once

#include <vector>

#include "base/geometry.h"
#include "engine/assets/template.h"
#include "engine/scene/component.h"

namespace redoubt {

class ExtraPowerPointer;
class ExtraPowerUIItem;
class ITargetable;
struct ExtraPowerInfoSO;

/// One use of an extra power, from the tap on its button until a marker is tapped or the use is called off. An effect
/// that lasts is an object of its own.
class ExtraPowerBase : public Component {
public:
    /// The one that is being placed.
    static inline Ref<ExtraPowerBase> ActiveExtraPower;
    /// Calls it off, if there is one.
    static void CancelActive();

    /// In these modes a use costs the picked card, and the stock is left alone.
    static bool IsPlayedFromCards();

    /// The button that started it.
    Ref<ExtraPowerUIItem> Info;

    void Init(Ref<ExtraPowerUIItem> info);
    /// On the target of the tapped marker. A kind that has done its work calls `Spend`.
    virtual void Act(Ref<ITargetable> target) = 0;
    virtual void DisableActiveExtraPower();
    void ClearPointersList();

    const ExtraPowerInfoSO& Power() const;

protected:
    virtual void PlaceMarkers() = 0;
    Ref<ExtraPowerPointer> Mark(Template<ExtraPowerPointer> marker, Ref<ITargetable> target, float scale = 1,
                                Vec2 offset = {});
    /// Ends the use and pays for it: with the picked card in the card modes, else from the stock.
    void Spend();

    std::vector<Ref<ExtraPowerPointer>> _pointers;
};

}  // namespace redoubt
