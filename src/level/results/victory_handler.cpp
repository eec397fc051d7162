#include <vector>

#include "app/screens/animation_keys.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_manager.h"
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
        for (const Ref<Image>& star : allStars) {
            Tween::CancelAll(star);
            star->SetAlpha(0);
        }
    }

private:
    Task SetStars(int starNumber) {
        for (int star = 0; star < starNumber; ++star) {
            AudioManager::Play(starSoundID);
            co_await Tween::Fade(allStars.at(star), 1, 1).With(Ease::OutBounce).InRealTime();
        }
    }

    std::vector<Ref<Image>> allStars;
    Sound starSoundID;
};

}  // namespace

REGISTER_COMPONENT(VictoryHandler);

}  // namespace redoubt
