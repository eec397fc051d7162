#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace redoubt {

class AnimatedView;
class Box;
class Button;

/// A mascot figure of the all-in-one offer that can be tapped: it shows the animated figure named in its template and
/// idles with it.
class CharacterDynamicAllInOne : public Component {
public:
    /// `action` becomes what a tap does.
    void Init(std::function<void()> action);

    void Describe(Fields& fields) override;

private:
    Ref<Button> clickBtn;
    Ref<AnimatedView> graphic;
    std::string idAnimation;
    OptionalRef<Box> rectTransform;
};

}  // namespace redoubt
