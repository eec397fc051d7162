#pragma once

#include "level/clock/frame_dependent.h"

namespace redoubt {

/// The scripted tutorial of the first level.
class TutorialManager : public FrameDependent {
public:
    static inline Ref<TutorialManager> Instance;

    bool IsInTutorial = false;

    /// The pause menu has resumed the match; a step that holds it stops it again.
    void ResumeBtn() {}
};

}  // namespace redoubt
