#pragma once

#include "engine/scene/component.h"

namespace redoubt {

class ShotPresentation;

/// The muzzle of a picture stage with one barrel. While its stage shows, the shooter's flash is here.
class FirePoint : public Component {
public:
    void OnActivated() override;
};

/// The muzzles of a twin-barrelled stage, between which the shooter's flash alternates.
class MGUpgrade3FirePointHandler : public Component {
public:
    bool IsLeftNext() const { return _isFirepointleft; }

    void Describe(Fields& fields) override;
    void OnActivated() override;

private:
    void ChangeFirePoint();

    Ref<Object> Left;
    Ref<Object> Right;
    Ref<ShotPresentation> _presentation;
    bool _isFirepointleft = true;
};

}  // namespace redoubt
