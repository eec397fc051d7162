#pragma once

#include "base/signal.h"
#include "engine/scene/component.h"

namespace redoubt {

class Button;
class Image;
class Label;
enum class AdFormat;

/// The desktop's advertisement. It covers the whole game, says that it is a test, and can be watched to the end of its
/// countdown, closed early or made to fail.
class SandboxAd : public Component {
public:
    enum class Outcome { Watched, ClosedEarly, Failed };

    Signal<> Clicked;
    /// Once.
    Signal<Outcome> Ended;

    static bool IsShowing() { return _showing && _showing->IsRunning(); }
    /// What its close button does, for the back key.
    static void CloseShowing() { _showing->Close(); }

    void Play(AdFormat format);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void FrameUpdate() override;

private:
    void ShowTimeLeft();
    void Close() { End(_secondsLeft > 0 ? Outcome::ClosedEarly : Outcome::Watched); }
    void End(Outcome outcome);

    static inline Ref<SandboxAd> _showing;

    float _seconds = 5;
    Ref<Button> _poster;
    Ref<Button> _close;
    Ref<Button> _fail;
    Ref<Button> _done;
    Ref<Label> _countdown;
    Ref<Image> _progress;
    float _secondsLeft = 0;
    bool _isRewarded = false;
};

}  // namespace redoubt
