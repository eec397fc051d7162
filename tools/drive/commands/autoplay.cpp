#include "combat/cell_menus/empty_cell_context_menu.h"
#include "combat/cell_menus/empty_cell_context_menu_button.h"
#include "combat/cell_menus/turret_cell_context_menu.h"
#include "combat/cell_menus/turret_trade.h"
#include "combat/turrets/shooter.h"
#include "combat/turrets/turret_cell.h"
#include "combat/upgrades/base_turret_upgrade.h"
#include "engine/scene/time.h"
#include "level/board/empty_cell.h"
#include "level/board/obstacle_cell.h"
#include "level/clock/tickmanager.h"
#include "level/markers/obstacle_pointer.h"
#include "level/match/level_manager.h"
#include "level/waves/wave_spawner.h"
#include "modes/duel/bot/ai.h"
#include "records/level_data.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"
#include "tools/drive/finger.h"
#include "tools/drive/sight.h"
#include "tools/drive/strategist.h"

namespace redoubt::drive {
namespace {

/// The highest that the speed button offers.
constexpr int kSpeed = 4;
/// A player's time to react, at that speed.
constexpr int kFramesPerLook = 6;
constexpr double kLongestWaveSeconds = 180;

int Money() {
    return LevelManager::Instance->Config->Money;
}

/// Through the menus, which take the price and keep the level's limits. False if they refuse.
bool Buy(const Purchase& purchase) {
    const int before = Money();
    if (purchase.turret) {
        TurretCellContextMenu::Instance->Open(purchase.turret);
        TurretCellContextMenu::Instance->Upgrade();
    } else {
        EmptyCellContextMenu::Instance->Open(purchase.cell);
        purchase.button->CreateTurret();
    }
    return Money() < before;
}

/// In a duel: marks a turret of the bot's that one of the player's guns can reach.
void ReturnFire() {
    if (ObstaclePointer::Cell) return;
    for (const Ref<TurretCell>& gun : TurretCell::AvailableTurrets) {
        if (!gun->isPlayer1 || !gun->shooter) continue;
        for (const Ref<TurretCell>& other : TurretCell::AvailableTurrets) {
            if (!other->isPlayer1 && glm::distance(gun->Center(), other->Center()) <= gun->shooter->getRange() + 0.5f)
                return ObstaclePointer::Instance->Open(other->Get<ObstacleCell>());
        }
    }
}

void MarkObstacle() {
    const Ref<ObstacleCell> chosen = ChooseObstacle();
    // Marking the marked one again takes the mark off.
    if (chosen != ObstaclePointer::Cell) ObstaclePointer::Instance->Open(chosen ? chosen : ObstaclePointer::Cell);
}

/// An endless run holds the match while it offers cards. The first is taken, as soon as taps count.
bool TakeOfferedCard() {
    const Aim card = AimAt("RougeScreen/Card1");
    if (card.point) Finger::Tap(*card.point);
    return card.point.has_value();
}

/// Fails once a wave, or the pause between two, has lasted too long: a match held with nothing open would never end.
class Watch {
public:
    /// Whether a wave, or the pause before one, has begun since the last look.
    bool Look() {
        const std::pair phase(WaveSpawner::Instance->CurrentWaveIndex(), WaveSpawner::Instance->IsBetweenWaves());
        const bool isNewPhase = std::exchange(_phase, phase) != phase;
        if (isNewPhase) _deadline = Time::RealNow() + kLongestWaveSeconds;
        if (Time::RealNow() > _deadline) {
            const auto [wave, isBetween] = phase;
            if (isBetween) Fail("The wait for wave {} does not end; is the match held?", wave + 2);
            Fail("Wave {} does not end; is the match held?", wave + 1);
        }
        return isNewPhase;
    }

private:
    std::optional<std::pair<int, bool>> _phase;
    double _deadline = 0;
};

class Player {
public:
    /// Buys what it can. Choosing is dear, so it keeps to its choice until it has the money or things change.
    void Look(bool isNewPhase) {
        if (TakeOfferedCard()) return;

        const size_t room = EmptyCell::AvailableEmpties.size();
        const bool hasNewRoom = std::exchange(_room, room) < room;
        if (isNewPhase || hasNewRoom || CanAffordWish()) _wish = ChoosePurchase();
        while (CanAffordWish()) _wish = Buy(*_wish) ? ChoosePurchase() : std::nullopt;
        AI::Instance ? ReturnFire() : MarkObstacle();
    }

private:
    bool CanAffordWish() const { return _wish && _wish->price <= Money(); }

    std::optional<Purchase> _wish;
    size_t _room = 0;
};

const Command kAutoplay("autoplay", "[idle] [to WAVE]",
                        "plays the running level to its end, or to the start of that wave, or only watches; answers "
                        "`won` and `hearts`",
                        [](Arguments& arguments) {
                            const bool isIdle = arguments.Accept("idle");
                            const int lastWave = arguments.Accept("to") ? arguments.Integer() : -1;
                            Driver::RunFrames(1);
                            const Ref<LevelManager> match = LevelManager::Instance;
                            if (!match || !WaveSpawner::Instance) Fail("No level is running");
                            if (TurretTrade::IsConveyor()) Fail("This level has no build menu");

                            Watch watch;
                            Player player;
                            const auto isOver = [&] {
                                return match->IsOver() || match->Config->Health == 0 ||
                                       (lastWave > 0 && WaveSpawner::Instance->GetCurrentWaveIndex() + 1 >= lastWave);
                            };
                            while (!isOver()) {
                                if (Tickmanager::PlaybackSpeed() == 1) Tickmanager::SetPlaybackSpeed(kSpeed);
                                const bool isNewPhase = watch.Look();
                                if (!isIdle) player.Look(isNewPhase);
                                Driver::RunFrames(kFramesPerLook);
                            }
                            const int hearts = match->Config->Health;
                            return Json::Members{{"won", hearts > 0}, {"hearts", hearts}};
                        });

}  // namespace
}  // namespace redoubt::drive
