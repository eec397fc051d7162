#pragma once

#include "engine/assets/template.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace redoubt {

class Image;
class Label;

/// A badge that counts down the seconds of a fire or a freeze.
class PowerUpTimerUI : public Component {
public:
    void Init(const Picture& sprite, int seconds);
    void UpdateTimer(int seconds);

    void Describe(Fields& fields) override;

private:
    Ref<Image> icon;
    Ref<Label> text;
};

/// The column of those badges in the HUD.
class PowerUpTimers : public Component {
public:
    static inline Ref<PowerUpTimers> Instance;

    /// The caller destroys it.
    Ref<PowerUpTimerUI> AddTimer(const Picture& sprite, int seconds);

    void Describe(Fields& fields) override { FIELDS(timerTemplate); }
    void OnCreated() override { Instance = this; }

private:
    Template<PowerUpTimerUI> timerTemplate;
};

}  // namespace redoubt
