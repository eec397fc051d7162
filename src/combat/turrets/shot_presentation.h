#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace redoubt {

class MGUpgrade3FirePointHandler;
class Particles;

/// The sight and sound of a shooter's shots: the flash, the barrel's recoil, the rocket that leaves its rack. A tick
/// only notes a shot; it is shown in the next frame, and never feeds back into the match.
class ShotPresentation : public Component {
public:
    /// The moving parts of one picture stage. A twin-barrelled one has a second barrel and a handler.
    struct Barrels {
        Ref<Object> myHeader;
        Ref<Object> mySupportHeaderAvailable;
        Ref<MGUpgrade3FirePointHandler> myMgUpgrade3FirePointHandler;
        /// How far a barrel recoils.
        float valueOfHeaderMovement = 0;
    };

    void SetBarrels(const Barrels& barrels);
    const Barrels& GetBarrels() const { return _barrels; }
    /// Moves the flash. A muzzle lies in the frame of the head, as the flash does.
    void SetFirePoint(const Object& muzzle) { _firePoint->SetLocalPosition(muzzle.LocalPosition()); }
    void NoteShot();

    void Describe(Fields& fields) override;
    void FrameUpdate() override;
    void OnDeactivated() override { Settle(); }

private:
    /// A barrel's kick back and its return, moved frame by frame: a gun may fire in every frame, and a task with
    /// tweens for each shot would allocate as often.
    struct Kick {
        Ref<Object> barrel;
        float from = 0;
        float rest = 0;
        float depth = 0;
        float back = 0;
        float forth = 0;
        float elapsed = 0;

        bool IsMoving() const { return barrel && elapsed < back + forth; }
        bool IsGoingBack() const { return barrel && elapsed < back; }
        void Advance(float seconds);
    };

    void Recoil(Ref<Object> barrel);
    Task ReloadRocket();
    /// Puts everything that moves back at rest.
    void Settle();

    Sound soundEffectStringKey;
    /// The barrel is a rocket, which leaves with the shot.
    bool imRocket = false;
    Ref<Object> _firePoint;
    Ref<Particles> Particle;

    Barrels _barrels;
    /// The rest heights of the two barrels.
    float headerYPos = 0;
    float supportYPos = 0;
    bool _hasFired = false;
    Ref<Object> _firedBarrel;
    /// Of the first barrel and of the second.
    Kick _kicks[2];
    Task _reload;
};

}  // namespace redoubt
