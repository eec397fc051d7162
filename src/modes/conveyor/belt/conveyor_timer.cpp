#include <algorithm>

#include "app/resources/common_resource_manager.h"
#include "app/utilities/utilities.h"
#include "base/numbers.h"
#include "engine/audio/audio_manager.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "level/clock/frame_dependent.h"
#include "modes/conveyor/belt/conveyor_ui.h"
#include "modes/conveyor/conveyor_config.h"

namespace redoubt {

/// Counts down to the next deal, by the match's clock. It also counts while the belt is full, and the deal then waits
/// for a card to be used.
class ConveyorTimer : public FrameDependent {
public:
    void Describe(Fields& fields) override { FIELDS(conveyor, timerFill, timerText); }

    void FrameUpdate() override {
        if (!conveyor->IsInitted || timer > 0) return;
        if (isSpawning && !Deal()) return;
        timer = initialTimer = Utilities::ExactTicks(conveyor->Rules().dealSeconds);
        isSpawning = true;
    }

    void Tick() override {
        if (timer <= 0) return;
        timer = std::max(timer - 1, 0.0f);
        timerFill->SetFill(timer / initialTimer);
        const int seconds = FloorToInt(Utilities::SecondsOf(timer));
        if (seconds != _shownSeconds) timerText->SetKey("CONVEYOR_BELT_TIME", _shownSeconds = seconds);
    }

private:
    /// False while there is no room.
    bool Deal() {
        const ConveyorConfig& config = *CommonResourceManager::ConveyorConfig();
        const int cards = std::min(config.Count - SizeOf(conveyor->items), config.BurstCount);
        if (cards <= 0) return false;
        for (int card = 0; card < cards; ++card) conveyor->Spawn();
        AudioManager::Play("whoosh");
        return true;
    }

    Ref<ConveyorUI> conveyor;
    Ref<Image> timerFill;
    Ref<Label> timerText;
    /// In ticks.
    float timer = 0;
    float initialTimer = 0;
    int _shownSeconds = -1;
    /// A deal is owed once the timer has run out.
    bool isSpawning = false;
};

REGISTER_COMPONENT(ConveyorTimer);

}  // namespace redoubt
