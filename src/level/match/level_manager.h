#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/game/content_mode.h"
#include "engine/audio/playback.h"
#include "engine/scene/component.h"

namespace redoubt {

class ConveyorUI;
class Group;
struct LevelData;

/// A part of the HUD that belongs to a content mode. One part may be listed for several modes.
struct GameModeStatusUI {
    ContentMode Mode = ContentMode::Main;
    Ref<Object> Obj;

    void Describe(Fields& fields) { FIELDS(Mode, Obj); }
};

/// The rules of the running match: its hearts and money, and how it ends. A match has one outcome: once it is won or
/// lost, neither a further loss nor a further victory counts. Members ending in 2 are the duel opponent's.
class LevelManager : public Component {
public:
    static inline Ref<LevelManager> Instance;

    /// Once, when a level starts: whatever keeps state for one level resets itself here.
    static inline Signal<> OnLevelStarted;
    /// With the new amount.
    Signal<int> OnMoneyChanged;
    /// With the hearts that are left.
    Signal<int> OnHealthLoose;
    Signal<int> OnHealthLoose2;

    /// This match's own copy of the level. Its `Health` and `Money` are the player's.
    std::shared_ptr<LevelData> Config;
    uint8_t Health2 = 0;
    int Money2 = 0;

    /// The whole HUD.
    Ref<Object> myCanvas;
    /// A scene may lack any of these three.
    Ref<Group> powerupList;
    Ref<Group> extraPowerupList;
    Ref<ConveyorUI> conveyorUI;

    /// Negative to spend; the caller checks the price first. Against the duel bot income counts double.
    void UpdateMoney(int value);
    void UpdateMoney2(int value);
    void Pay(bool isPlayer1, int value) { isPlayer1 ? UpdateMoney(value) : UpdateMoney2(value); }
    /// Losing the last heart loses the match.
    void HealthLose();
    void EnemyHealthLoose();
    void Win();
    bool IsOver() const { return _isOver; }

    /// Shows money and hearts that were written straight into `Config`.
    void afterSync();
    void ChangeStatusUIBasedOnGameMode();
    /// Turns the music down under a screen that has its own sounds.
    void SoftenMusic();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void OnStart() override;
    void FrameUpdate() override;

private:
    void SetUpConveyor();
    void PlayHeartLossSound();
    void Lose();
    void Abandon() { _isOver = true; }

    std::vector<GameModeStatusUI> statusUIs;
    int loseSoundIdNumber = 0;
    /// Each lost heart's cry takes the place of the one before, so that hearts lost together do not pile up into a din.
    VoiceId _cry = VoiceId::None;
    bool _startNotified = false;
    bool _isOver = false;
};

}  // namespace redoubt
