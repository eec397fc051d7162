#pragma once

#include "engine/animation/animator.h"
#include "engine/assets/template.h"

namespace redoubt {

/// A jointed character or a short video: a template of parts, with the clips that move them.
using AnimatedFigure = Template<Animator>;

/// The place where a figure is shown, and where one can be exchanged for another. A figure's default clip plays as soon
/// as it is shown, which is all that a video needs. Disabling the view hides its figure.
class AnimatedView : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(_figure); }
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    const AnimatedFigure& Figure() const { return _figure; }
    /// From its beginning, in place of what was shown. An empty figure shows nothing.
    void Show(AnimatedFigure figure);
    /// Plays a clip of the figure, if there is a figure.
    void Play(std::string_view clip);

private:
    AnimatedFigure _figure;
    Ref<Animator> _shown;
};

}  // namespace redoubt
