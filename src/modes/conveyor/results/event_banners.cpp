#include "app/analytics/log_manager.h"
#include "app/game/game_manager.h"
#include "base/format.h"
#include "base/numbers.h"
#include "engine/text/label.h"
#include "level/data/level_data.h"
#include "level/match/level_manager.h"
#include "level/waves/wave_spawner.h"
#include "liveops/events/live_ops_data_manager.h"
#include "liveops/events/liveops_event.h"
#include "modes/conveyor/events/conveyor_liveops_manager.h"
#include "modes/conveyor/results/card_play_banners.h"
#include "state/game_state_manager.h"

namespace redoubt {

namespace {

std::string WaveReached() {
    return Format("{0}/{1}", WaveSpawner::Instance->GetCurrentWaveIndex() + 1,
                  SizeOf(LevelManager::Instance->Config->Waves));
}

}  // namespace

/// What an event's level has come to: the hidden objects found, or else the wave reached.
class EventLevelResult : public Component {
public:
    void Show() {
        const bool seeksObjects = LiveOpsDataManager::CheckMode(EventObjectiveType::HiddenObject);
        _hiddenObjectReward->SetActive(seeksObjects);
        _waveRow->SetActive(!seeksObjects);
        LeprechaunReward->SetText(Format("+{0}", ConveyorLiveopsManager::collectedLeprechaun));
        _waveTxt->SetText(WaveReached());
    }

    void Describe(Fields& fields) override { FIELDS(_hiddenObjectReward, LeprechaunReward, _waveRow, _waveTxt); }

private:
    Ref<Object> _hiddenObjectReward;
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
        _result->Show();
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
        _result->Show();
    }

    Ref<Label> headerText;
    Ref<EventLevelResult> _result;
};

REGISTER_COMPONENT(EventLevelResult);
REGISTER_COMPONENT(VictoryBannerConveyorBelt);
REGISTER_COMPONENT(GameOverBannerConveyorBelt);

}  // namespace redoubt
