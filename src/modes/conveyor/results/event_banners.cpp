#include "app/analytics/log_manager.h"
#include "app/game/game_manager.h"
#include "base/format.h"
#include "base/numbers.h"
#include "engine/text/label.h"
#include "level/match/level_manager.h"
#include "level/waves/wave_spawner.h"
#include "liveops/events/live_ops_data_manager.h"
#include "liveops/events/liveops_event.h"
#include "modes/conveyor/events/conveyor_liveops_manager.h"
#include "modes/conveyor/results/card_play_banners.h"
#include "records/level_data.h"
#include "state/game_state_manager.h"

namespace redoubt {

namespace {

std::string WaveReached() {
    return Format("{0}/{1}", WaveSpawner::Instance->GetCurrentWaveIndex() + 1,
                  SizeOf(LevelManager::Instance->Config->Waves));
}

}  // namespace

/// What an event's level has come to: the hidden objects found in this play, named for the event, or else the wave
/// reached. After a defeat the finds read as what this play adds to the event's count.
class EventLevelResult : public Component {
public:
    void Show(bool isVictory) {
        const bool seeksObjects = LiveOpsDataManager::CheckMode(EventObjectiveType::HiddenObject);
        _hiddenObjectReward->SetActive(seeksObjects);
        _waveRow->SetActive(!seeksObjects);
        _foundCaption->SetKey(ConveyorLiveopsManager::FoundKey());
        LeprechaunReward->SetText(Format(isVictory ? "{0}" : "+{0}", ConveyorLiveopsManager::collectedLeprechaun));
        _waveTxt->SetText(WaveReached());
    }

    void Describe(Fields& fields) override {
        FIELDS(_hiddenObjectReward, _foundCaption, LeprechaunReward, _waveRow, _waveTxt);
    }

private:
    Ref<Object> _hiddenObjectReward;
    Ref<Label> _foundCaption;
    Ref<Label> LeprechaunReward;
    Ref<Object> _waveRow;
    Ref<Label> _waveTxt;
};

/// A won level of a live event opens the next one, and earns no stars.
class VictoryBannerConveyorBelt : public CardPlayVictoryBanner {
public:
    void Describe(Fields& fields) override {
        CardPlayVictoryBanner::Describe(fields);
        FIELDS(_result);
    }

private:
    void Reward() override {
        _result->Show(true);
        ++GameStateManager::State->ConveyorVictoryCount;
        LiveopsEvent2* record = LiveOpsDataManager::isEventAvailable()
                                    ? GameStateManager::FindEvent(LiveOpsDataManager::GetCurrentData())
                                    : nullptr;
        if (record && SizeOf(record->LevelStars) <= GameManager::CurrentLevel) record->LevelStars.push_back(0);
        GameStateManager::Save();
    }

    Ref<EventLevelResult> _result;
};

/// A lost level of a live event leads only back to the event.
class GameOverBannerConveyorBelt : public CardPlayGameOverBanner {
public:
    void Describe(Fields& fields) override {
        CardPlayGameOverBanner::Describe(fields);
        FIELDS(headerText, _result);
    }

private:
    void Report() override {
        headerText->SetKey("GAMEOVER_WAVE_COUNT", WaveReached());
        LogManager::LevelEnd("lose-conveyor-belt");
        LogManager::GameOver();
        _result->Show(false);
    }

    Ref<Label> headerText;
    Ref<EventLevelResult> _result;
};

REGISTER_COMPONENT(EventLevelResult);
REGISTER_COMPONENT(VictoryBannerConveyorBelt);
REGISTER_COMPONENT(GameOverBannerConveyorBelt);

}  // namespace redoubt
