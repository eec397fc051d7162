#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/render/picture.h"

namespace redoubt {

struct EventObjectiveData;
struct LevelLayout;

/// The corners of the obstacles that hide something in this play.
std::vector<Vec2> ChooseHidingPlaces(const EventObjectiveData& objective, const LevelLayout& layout);

/// Counts what the running level of a live event asks for into the event's record: hidden objects, kills, or else the
/// most waves cleared. On leaving a level of a leaderboard event it posts the score. It does nothing in a train race.
class ConveyorLiveopsManager : public Component {
public:
    /// In this play.
    static inline int collectedKills = 0;
    /// Hidden objects found.
    static inline int collectedLeprechaun = 0;

    /// Each counts only in a level of that objective.
    static void AddLeprechaun(int amount);
    static void AddKillCount();
    /// Adds what this play counts to the player's total on the running event's board. `wave` is the index of the wave
    /// under way.
    static void PostScore(int wave, int seconds);
    /// What the running event's skin hides; empty for most.
    static Picture GetHiddenObjectSprite();
    /// The key of a caption that says what the running event's skin hides, and what the player does to them.
    static const char* FoundKey();

    void Describe(Fields& fields) override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnObstacleDestroyed(Ref<Object> obstacle);
    void ShowFind(Vec2 position);

    Template<> conveyorLiveopsHiddenObjectTemplate;
    std::vector<Vec2> _cells;
    bool _isCounting = false;
};

}  // namespace redoubt
