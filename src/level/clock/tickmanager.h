#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/boot/base_initializer.h"
#include "app/utilities/utilities.h"

namespace redoubt {

/// The clock of the match. After each frame's updates it turns the frame's time into whole passes, and each pass ticks
/// every `FrameDependent` as many times as the playback speed says. No remainder is carried from frame to frame.
class Tickmanager : public Manager<Tickmanager> {
public:
    /// Raw ticks since the game started.
    static inline int64_t Tick = 0;
    /// The number that stamps bullets, snapshots and inputs; a networked duel restarts it.
    static inline uint32_t frame = 0;
    /// A networked duel changes it to keep in step with the other side.
    static inline int ticksPerSecond = Utilities::secToFrame;
    /// The passes of this frame, before the playback speed.
    static inline int howManyTicks = 0;
    /// Both sides of a networked duel are connected.
    static inline bool ingame = false;
    static inline bool rollback = false;
    /// The duel bot's hangar: upgrade levels by turret name.
    static inline OrderedMap<std::string, std::vector<int>> AiDict;

    /// The base speed times every factor; 0 holds the match.
    static int PlaybackSpeed();
    /// Sets the base speed.
    static void SetPlaybackSpeed(int speed);

    /// Sets a named factor: 0 pauses, 1 releases, 2 doubles. It ends with the present scene at the latest. Against the
    /// duel bot only releases and "multiplayer" count, in a networked duel only releases and its own. A screen uses
    /// `UIScreen::PauseMatch` instead.
    static void SetAdditionalPlaybackSpeed(const std::string& key, int value);
    /// The same, but it ends with its owner, whatever the scene.
    static void SetAdditionalPlaybackSpeed(const std::string& key, int value, Owner owner);
    /// The names of the factors that hold the match now.
    static std::vector<std::string> Holds();

    /// With the new `PlaybackSpeed`.
    static Signal<int>& OnPlaybackSpeedChanged();

    static int PassesIn(float frameSeconds);
    /// One pass. It stops as soon as a tick pauses the match.
    static void TickAll();
    /// One tick. What registers during it is ticked in it; when a component leaves, the one behind it misses the tick.
    static void rawTick();
    static void TickAllEditor() { rawTick(); }

    /// Plays that many ticks again with the inputs of the duel's current snapshot.
    static void rollBackTick(uint32_t count);
    /// Told of an input that came too late for its frame, or of clients that have drifted apart. The networked duel is
    /// played over from its start, which every snapshot follows.
    static void RollBack(uint32_t snapshotIndex);

    void LateUpdate() override;

private:
    void Initialize() override;
};

}  // namespace redoubt
