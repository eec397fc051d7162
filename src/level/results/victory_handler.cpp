#include <vector>

#include "app/screens/animation_keys.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_manager.h"
#include "engine/text/translations.h"
#include "engine/ui/image.h"

namespace redoubt {

namespace {

/// Lights the stars of a victory one after another. The animator beside it says how many, by an event that is named as
/// the clip.
class VictoryHandler : public Component {
public:
    void Describe(Fields& fields) override { FIELDS(allStars, starSoundID); }

    void OnCreated() override {
        int stars = 0;
        for (const char* event : {AnimationKeys::OneStar, AnimationKeys::TwoStars, AnimationKeys::ThreeStars}) {
            Get<Animator>()->OnEvent(event).Connect(this, [this, count = ++stars] { WhileActive(SetStars(count)); });
        }
    }

    void OnActivated() override {
        FaceTheReader();
        Translations::LanguageChanged().Connect(Activation(), [this] { FaceTheReader(); });
        for (const Ref<Image>& star : allStars) {
            Tween::CancelAll(star);
            star->SetAlpha(0);
        }
    }

private:
    /// A right-to-left reader wins the stars from the right: there the first and the last change places, each still
    /// leaning outwards.
    void FaceTheReader() {
        const bool rightToLeft = Translations::Current().rightToLeft;
        if (rightToLeft == _turned || allStars.size() < 2) return;
        Object& first = *allStars.front()->Host().Parent();
        Object& last = *allStars.back()->Host().Parent();
        const Vec2 place = first.LocalPosition();
        const float lean = first.LocalRotation();
        first.SetLocalPosition(last.LocalPosition());
        first.SetLocalRotation(last.LocalRotation());
        last.SetLocalPosition(place);
        last.SetLocalRotation(lean);
        _turned = rightToLeft;
    }

    Task SetStars(int starNumber) {
        for (int star = 0; star < starNumber; ++star) {
            AudioManager::Play(starSoundID);
            co_await Tween::Fade(allStars.at(star), 1, 1).With(Ease::OutBounce).InRealTime();
        }
    }

    std::vector<Ref<Image>> allStars;
    Sound starSoundID;
    bool _turned = false;
};

}  // namespace

REGISTER_COMPONENT(VictoryHandler);

}  // namespace redoubt
