#pragma once

#include "engine/assets/asset.h"
#include "modes/train/train_info_popup_data.h"

namespace redoubt {

struct TrainUIData {
    /// How many levels a racer may lose.
    int WagonCount = 3;
    int WagonSize = 40;
    /// In tracks a second.
    float TrainSpeed = 0.05f;

    void Describe(Fields& fields) { FIELDS(WagonCount, WagonSize, TrainSpeed); }
};

/// The sizes of the map's markers.
struct StationsUIData {
    /// The least and the greatest scale by which a marker makes up for the zoom.
    Vec2 SizeLimit{};
    Vec2 StationSize{};
    Vec2 FinalStationSize{};
    Vec2 UserInfoSize{};

    void Describe(Fields& fields) { FIELDS(SizeLimit, StationSize, FinalStationSize, UserInfoSize); }
};

struct TrainStationsData {
    /// The points of the track's path at which its stations stand, the final one last.
    std::vector<int> StationsWaypointIndexes;

    void Describe(Fields& fields) { FIELDS(StationsWaypointIndexes); }
};

struct TrainsStationsData {
    /// By track.
    std::vector<TrainStationsData> Data;

    void Describe(Fields& fields) { FIELDS(Data); }
};

struct TrainReward {
    int TicketCount = 0;
    int TokenCount = 0;

    /// With inline icons; without the tickets if there are none.
    std::string Text() const;
    void Describe(Fields& fields) { FIELDS(TicketCount, TokenCount); }
};

/// The level of one station.
struct TrainLevelData {
    /// The level's name.
    std::string Config;
    /// From 0; in the campaign counted through all seasons.
    int LevelNumber = 0;
    int SeasonNumber = 0;
    int Reward = 0;

    void Describe(Fields& fields) { FIELDS(Config, LevelNumber, SeasonNumber, Reward); }
};

/// The rules and the course of the train race.
struct TrainModeConfig : DataAsset {
    static constexpr int kRacers = 5;

    bool IsActive = false;
    /// By rank.
    std::vector<TrainReward> Rewards;
    /// The length of one step of the bots, in up-time.
    float BotDataUpdateTimeInSeconds = 0;
    /// That a bot advances in a step, rather than losing a wagon.
    float ProgressProbability = 0;
    /// A bot's stars are one of these.
    std::vector<int> BotStarProbability;
    redoubt::TrainUIData TrainUIData;
    redoubt::StationsUIData StationsUIData;
    TrainsStationsData TrainsStations;
    TrainInfoPopupData PopupInfo;
    /// By station.
    std::vector<TrainLevelData> Levels;
    int64_t TrainModeDurationInSeconds = 0;
    /// By rank.
    std::vector<Picture> MedalIcons;
    /// Seconds of play between two looks at the bots.
    float CalculateRate = 0;

    /// The same on every track.
    int StationCount() const { return static_cast<int>(Levels.size()); }

    void Describe(Fields& fields) override;
    void Validate() const override;
};

}  // namespace redoubt
