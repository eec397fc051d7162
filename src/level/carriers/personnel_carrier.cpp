/*
 * Turns three marker objects in a scene into route data, and sends out a pooled craft when the
 * wave it waits for starts. The craft gets the attack's delay and slot, and then flies by itself.
 * The static list of flying carriers is filled by the crafts, not here, and is emptied when a
 * scene loads.
 */
#include "level/carriers/personnel_carrier.h"

#include "app/pools/pool_object_manager.h"
#include "engine/scene/scene.h"
#include "level/carriers/personnel_carrier_craft.h"
#include "level/waves/wave_spawner.h"
#include "records/level_layout.h"

namespace redoubt {

REGISTER_COMPONENT(PersonnelCarrier);

/// A new scene has none of the carriers of the one before. From the start, before anything else hears of the scene.
static const bool kCarriersForgottenWithTheirScene = [] {
    Scene::OnLoaded().Connect(Owner::Process(), [] { PersonnelCarrier::objs.clear(); });
    return true;
}();

void PersonnelCarrier::Describe(Fields& fields) {
    FIELDS(_startPos, _targetPos, _endPos);
    fields.Add("Template", _craft);
    FIELDS(WaveIndex, AttackIndex);
}

void PersonnelCarrier::OnActivated() {
    WaveSpawner::OnWaveStarted.Connect(Activation(), [this](int waveIndex) { OnWaveStarted(waveIndex); });
}

void PersonnelCarrier::OnWaveStarted(int waveIndex) const {
    if (waveIndex != WaveIndex) return;
    const Attack& attack = WaveSpawner::Instance->CurrentWave().Attacks.at(AttackIndex);
    // Comes first, since the next call asks the pool for this template by name.
    PoolObjectManager::RegisterObject(_craft.As<Object>());
    PoolObjectManager::GetObject<PersonnelCarrierCraft>(_craft.Name())
        ->Setup(GetData(), attack.Delay, attack, AttackIndex);
}

PersonnelCarrierData PersonnelCarrier::GetData() const {
    return {.StartPos = {_startPos->Position(), 0},
            .TargetPos = {_targetPos->Position(), 0},
            .TargetUpAxis = {Direction(_targetPos->Rotation()), 0},
            .EndPos = {_endPos->Position(), 0}};
}

}  // namespace redoubt
