#pragma once

#include <cstdint>
#include <string>

#include "base/ref.h"
#include "engine/assets/asset.h"

namespace redoubt {

class EmptyCell;
class TurretCell;
struct PowerUpSO;
struct TurretSO;

/// Whoever plays side 2 of a duel, as the match sees it: the bot, or a person on another machine. The duel's opponent
/// takes `Instance` as it is made, and the match's rules change for as long as it lives; outside a duel there is none.
/// The board, the waves, the clock and the turrets ask this, and never the duel itself, what a duel changes.
class Opponent {
public:
    /// What holds while an opponent plays. Outside a duel none of it does.
    struct Rules {
        /// The one playback factor that may hold or speed the match. Every other is ignored but for its release, so
        /// that nothing pauses the duel.
        std::string speedKey;
        /// Every money gain of either side counts twice.
        bool doublesIncome = false;
        /// A sold turret gives back in proportion to the health that it has left.
        bool scalesRefundByHealth = false;
        /// A shooter adds the damage a second that it deals to every free cell and turret in its reach, for as long as
        /// it stands, so that the other side can tell where its fire falls.
        bool countsDamagePerSecond = false;
        /// The player cannot sell a turret that one of side 2's shooters reaches.
        bool keepsTurretsUnderFire = false;
        /// A lost heart may offer the saved wave.
        bool offersSavedWave = true;
        /// Side 2's hearts and money stand beside the player's, each side on its own colour.
        bool showsBothPurses = false;
        /// Side 2's half of the board is small: a sniper's shot goes out of play sooner.
        bool shortensSniperShots = false;
    };

    /// Two machines play the same match. The player's moves go out, to be carried out on both in the frame that they
    /// name, and whatever either machine works out on its own must come out alike on the other.
    class Lockstep {
    public:
        /// The board changes when the move is carried out, in the next frame.
        virtual void sendCreateMsg(Asset<TurretSO> turret, int16_t x, int16_t y) = 0;
        virtual void sendUpgradeMsg(int turretIndex) = 0;
        virtual void sendSellMsg(int turretIndex) = 0;
        virtual void sendPointerMsg(int16_t x, int16_t y) = 0;
        virtual void sendPowerupMsg(Asset<PowerUpSO> powerUp, int16_t x, int16_t y) = 0;

        /// In tenths of a cell: the player's side ends where its waves have brought it so far.
        virtual bool MayBuildAt(int x) const = 0;
        /// Of side 2's hangar; -1 where it lacks the power-up.
        virtual int PowerUpLevel(const std::string& name) const = 0;

        /// Before each tick: carries out the moves of the frame about to be played.
        virtual void BeforeTick() = 0;
        /// Before each tick of a replay, with the tick's place in it.
        virtual void BeforeReplayedTick(uint32_t step) = 0;
        /// A move has come for a frame already played, or the machines have drifted apart.
        virtual void StartOverSoon() = 0;

    protected:
        ~Lockstep() = default;
    };

    /// Only while a duel runs: from the making of its opponent to its end.
    static inline Ref<Opponent> Instance;

    /// The rules of the running duel, or those of a match without an opponent.
    static const Rules& Now();
    /// Null but in a duel between two machines. In line, since every enemy asks it in every tick.
    static Lockstep* InLockstep() {
        const Opponent* opponent = Instance.Get();
        return opponent ? opponent->_lockstep : nullptr;
    }

    /// Side 2's road, by its place among the board's paths.
    int waypointIndex = 0;

    /// Against the bot: a free cell has come onto the board, and the bot weighs it.
    virtual void OnCellPlaced(EmptyCell& /*cell*/) {}
    /// One of side 2's turrets has left the board.
    virtual void OnTurretLeft(TurretCell& /*turret*/) {}
    /// Whether a tap of the player's on the free cell is ignored: the bot's half opens only as it begins to attack.
    virtual bool IsClosedToPlayer(const EmptyCell& /*cell*/) const { return false; }

protected:
    explicit Opponent(Rules rules, Lockstep* lockstep = nullptr);
    virtual ~Opponent() = default;

private:
    Rules _rules;
    Lockstep* _lockstep;
};

}  // namespace redoubt
