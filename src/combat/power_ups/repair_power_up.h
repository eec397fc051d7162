#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/render/picture.h"
#include "level/clock/frame_dependent.h"

namespace redoubt {

class Button;
class Image;

/// The duel's power-up that mends a turret, and then has to cool down.
class RepairPowerUp : public FrameDependent {
public:
    static inline Ref<RepairPowerUp> Instance;

    /// In seconds.
    float Coldown = 0;
    /// It waits for the player to pick the turret.
    bool inUse = false;

    /// The tap of its button.
    void Use();
    void Done(bool isUsed);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void Tick() override;

private:
    int ColdownTick() const;
    void OnRecharge();

    Ref<Button> _button;
    Ref<Image> TimerImage;
    Template<> borderTemplate;
    Picture activeImg;
    std::vector<Ref<Object>> borders;
    /// Ticks until it is ready.
    int timer = 0;
};

}  // namespace redoubt
