#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace redoubt {

struct Clip;
struct Clips;

/// Plays keyframe clips on its object and those below it; docs/animation.md says how they are written.
///
/// A clip shows its first pose the moment it is asked for, and leaves its last when it ends. What is asked for while
/// the animator is inactive begins when it is activated. Deactivating it stops it, so a pooled object
/// always starts afresh.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void FrameUpdate() override;
    void OnDeactivated() override { Stop(); }

    /// Plays the clip of this name from its start, in place of the one on its layer. A missing clip is an error.
    void Trigger(std::string_view clip);
    /// Ends all clips, lowers all flags and puts back everything that the clips changed.
    void Stop();

    /// Raising the flag "IsOpen" plays the clip "IsOpen". Lowering it plays "IsOpen off" or, if there is no such clip,
    /// takes back what the first did. Setting a flag to what it is does nothing.
    void SetFlag(std::string_view flag, bool raised);
    bool IsFlagRaised(std::string_view flag) const;

    /// All that it can play, as its template gives them.
    const Clips& AllClips() const;
    bool HasClip(std::string_view clip) const;
    /// In seconds at speed 1; 0 if there is no such clip.
    float ClipLength(std::string_view clip) const;
    /// False once the clip has reached its end.
    bool IsPlaying(std::string_view clip) const;

    float Speed() const { return _speed; }
    /// 0 holds the pose.
    void SetSpeed(float speed) { _speed = speed; }

    /// Emitted when a clip passes an event of this name.
    Signal<>& OnEvent(const std::string& event);

private:
    struct State;

    const Clip* Required(std::string_view clip) const;
    void Play(const Clip& clip);
    void Withdraw(const Clip& clip);
    void PlayDefault(int layer);
    void Advance(int layer, float seconds);

    std::unique_ptr<State> _state;
    float _speed = 1;
    bool _realTime = false;
};

}  // namespace redoubt
