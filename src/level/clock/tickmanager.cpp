#include "level/clock/tickmanager.h"

#include <algorithm>

#include "app/game/game_manager.h"
#include "app/scenes/level_scene_manager.h"
#include "app/screens/ui_screen.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/scene/guarded.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "level/clock/frame_dependent.h"
#include "level/match/opponent.h"

namespace redoubt {

REGISTER_COMPONENT(Tickmanager);

namespace {

/// After a stall the match falls behind, rather than racing to catch up.
constexpr float kLongestFrameSeconds = 0.1f;
/// How many components ahead of the one it ticks the clock asks for from memory.
constexpr size_t kComponentsAhead = 2;

struct Factor {
    std::string key;
    int value = 1;
    Owner owner;
};

int baseSpeed = 1;
int announcedSpeed = 1;
std::vector<Factor> factors;

void AnnounceSpeed() {
    announcedSpeed = Tickmanager::PlaybackSpeed();
    Tickmanager::OnPlaybackSpeedChanged().Emit(announcedSpeed);
}

}  // namespace

void Tickmanager::Initialize() {
    Tick = 0;
    frame = 0;
    ingame = rollback = false;
    SetPlaybackSpeed(1);
    UIScreen::OnMatchHeld().Connect(
        this, [](const std::string& factor, Owner owner) { SetAdditionalPlaybackSpeed(factor, 0, owner); });
    LevelSceneManager::OnSceneReady().Connect(this, [] { SetPlaybackSpeed(1); });
    GameManager::OnSceneStarted().Connect(this, [](bool takesCore) {
        if (!takesCore) ingame = false;
    });
}

int Tickmanager::PlaybackSpeed() {
    int speed = baseSpeed;
    for (const Factor& factor : factors) {
        if (factor.owner.IsAlive()) speed *= factor.value;
    }
    return speed;
}

void Tickmanager::SetPlaybackSpeed(int speed) {
    baseSpeed = speed;
    AnnounceSpeed();
}

void Tickmanager::SetAdditionalPlaybackSpeed(const std::string& key, int value) {
    SetAdditionalPlaybackSpeed(key, value, Scene::Root());
}

void Tickmanager::SetAdditionalPlaybackSpeed(const std::string& key, int value, Owner owner) {
    const bool isRelease = value == 1;
    // Nothing holds a duel. Two people's keeps the server's pace: one client that stopped for a dialog would fall
    // behind the other, whose moves then came too late for it.
    if (Opponent::Instance && key != Opponent::Now().speedKey && !isRelease) return;
    std::erase_if(factors, [&](const Factor& factor) { return factor.key == key || !factor.owner.IsAlive(); });
    if (!isRelease) factors.push_back({key, value, owner});
    AnnounceSpeed();
}

std::vector<std::string> Tickmanager::Holds() {
    std::vector<std::string> keys;
    for (const Factor& factor : factors) {
        if (factor.owner.IsAlive() && factor.value == 0) keys.push_back(factor.key);
    }
    return keys;
}

Signal<int>& Tickmanager::OnPlaybackSpeedChanged() {
    static auto& changed = *new Signal<int>;
    return changed;
}

int Tickmanager::PassesIn(float frameSeconds) {
    return RoundToInt(std::min(frameSeconds, kLongestFrameSeconds) * static_cast<float>(ticksPerSecond));
}

void Tickmanager::LateUpdate() {
    if (PlaybackSpeed() != announcedSpeed) AnnounceSpeed();  // A factor has ended with its owner.
    howManyTicks = PassesIn(Time::Delta());
    for (int pass = 0; pass < howManyTicks; ++pass) TickAll();
}

void Tickmanager::TickAll() {
    for (int run = 0; run < PlaybackSpeed(); ++run) rawTick();
}

void Tickmanager::rawTick() {
    ++Tick;
    if (Opponent::Lockstep* duel = Opponent::InLockstep()) duel->BeforeTick();

    const auto& components = ComponentList::components;
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since a tick may add to the list.
    for (size_t i = 0; i < components.size(); ++i) {
        // Each lies apart in memory, and its tick starts by reading it.
        if (i + kComponentsAhead < components.size()) __builtin_prefetch(components[i + kComponentsAhead]);
        FrameDependent& component = *components[i];
        Guarded(component, [&] { component.Tick(); });
    }
    ++frame;
}

void Tickmanager::RollBack(uint32_t snapshotIndex) {
    Log::Info("roll back to snapshot {}", snapshotIndex);
    if (Opponent::Lockstep* duel = Opponent::InLockstep()) duel->StartOverSoon();
}

void Tickmanager::rollBackTick(uint32_t count) {
    rollback = true;
    Opponent::Lockstep* const duel = Opponent::InLockstep();
    for (uint32_t step = 0; step < count; ++step) {
        if (duel) duel->BeforeReplayedTick(step);
        rawTick();
    }
    rollback = false;
    Log::Info("ticked to {}", frame);
}

}  // namespace redoubt
