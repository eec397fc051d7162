#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace redoubt {

/// Has the label beside it count up to a reward, as "+255", with a rising patter.
class CountingLabel : public Component {
public:
    /// From 0, after the template's `delay`.
    void CountTo(int amount);
    /// Shows that much more at once, with a throb.
    void Raise(int amount);

    void Describe(Fields& fields) override;

private:
    Task Count();
    void Show(int amount);

    float _delay = 0;
    Sound _sound = "tick";
    int _amount = 0;
    Task _counting;
};

}  // namespace redoubt
