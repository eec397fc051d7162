#pragma once

#include "engine/scene/component.h"

// Children that a right-to-left language changes by hand, where no layout places them.
namespace redoubt {

/// Children placed by hand, as stars on an arc, which change sides in a right-to-left language: each one's place and
/// lean are turned about the object's centre, so that what comes first is on the reader's first side.
class MirroredByHand : public Component {
public:
    void OnActivated() override;

private:
    void FaceTheReader();

    bool _turned = false;
};

/// Children that only a right-to-left language shows, as a name written in that script alone beside one that every
/// reader can read.
class RightToLeftOnly : public Component {
public:
    void OnActivated() override;

private:
    void FaceTheReader();
};

}  // namespace redoubt
