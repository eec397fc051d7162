#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// Two lights of a Black Friday decoration that take turns, each lit for `_interval` seconds.
class BlackFridayHelicobacter : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void FrameUpdate() override;

private:
    Ref<Object> _obj1;
    Ref<Object> _obj2;
    float _interval = 0.5f;
    float _timer = 0;
};

}  // namespace redoubt
