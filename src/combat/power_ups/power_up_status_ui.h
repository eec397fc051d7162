#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace redoubt {

class BaseCell;
class NormalPowerPointer;
class PowerUpTimer;

/// The bar of the level's power-ups, and the markers of the one that is selected. Buttons go by their power-up's name.
class PowerUpStatusUI : public Component {
public:
    static inline Ref<PowerUpStatusUI> Instance;

    /// Whether one of that name is on the board.
    static bool IsPowerupAvailable(const std::string& name);
    /// Offers to end a wait for that many tokens, at least one, or for an advertisement.
    static void OpenRechargePowerup(const Picture& sprite, int token, std::function<void()> callback);

    void Mark(Ref<BaseCell> cell, int slot, bool isTutorial);
    /// Calls off the placement of a power-up, if there is one.
    void IsPowerAvailable();
    /// Removes the markers and, unless told not to, unselects the buttons.
    void DestroyAllPathCells(bool dontTurnoff);
    void ResetTimer(const std::string& powerName);
    void RefreshButtons();
    /// Empty if the level has no such power-up.
    Ref<PowerUpTimer> GetPowerupTimerByName(const std::string& name) const;

    // The setters skip a button that is not named.

    /// The ticks that each button still has to charge.
    OrderedMap<std::string, float> GetCurrentState() const;
    void SetCurrentState(const OrderedMap<std::string, float>& countDowns);
    /// The paid recharges of each button.
    OrderedMap<std::string, int> GetRechargeCount() const;
    void SetRechargeCount(const OrderedMap<std::string, int>& counts);
    /// Which buttons are charged.
    OrderedMap<std::string, bool> GetAvailibility() const;
    void SetAvailibility(const OrderedMap<std::string, bool>& charged);

    void Describe(Fields& fields) override;
    void OnCreated() override { Instance = this; }
    void OnStart() override;

private:
    template <class T>
    OrderedMap<std::string, T> Collect(T PowerUpTimer::*field) const;
    template <class T>
    void Restore(T PowerUpTimer::*field, const OrderedMap<std::string, T>& values);

    std::vector<Ref<PowerUpTimer>> _powerUpTimers;
    std::vector<Ref<NormalPowerPointer>> _allNormalPowerPointers;
};

}  // namespace redoubt
