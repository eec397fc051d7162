#pragma once

#include "engine/assets/template.h"
#include "online/leaderboards/leaderboard_data.h"

// The three views of a board. Each has a template of its name in data/online/, and shows nothing until `SendRequest`.
namespace redoubt {

class LeaderboardRecord;
class WaitingPanel;

class LeaderboardView : public Component {
public:
    /// Without it the template's `leaderboardId` and `type` hold.
    void init(std::string id, std::optional<LeaderboardTypes> type = {});
    virtual void SendRequest() = 0;

    void Describe(Fields& fields) override;

protected:
    /// Drops the answer if the view has gone or has asked again since.
    void FetchOwnEntry(std::function<void(std::optional<UserScoreDTO>)> onFinished);
    /// Shows the line, or hides it if there is no entry.
    void ShowOwnEntry(LeaderboardRecord& line, const std::optional<UserScoreDTO>& entry) const;

    std::string _leaderboardId = kCurrentEndlessBoard;
    LeaderboardTypes _type = LeaderboardTypes::Endless;

private:
    std::unique_ptr<Tracked> _ownEntryRequest;
};

/// The player's own line alone.
class LeaderboardMiniTab : public LeaderboardView {
public:
    void SendRequest() override;
    void Describe(Fields& fields) override;

private:
    Ref<LeaderboardRecord> _record;
};

/// A scrolling list of lines, in which the player's own stands out.
class LeaderboardList : public LeaderboardView {
public:
    void Describe(Fields& fields) override;

protected:
    void BeginLoading();
    void LoadLines(int from, int to);
    void ShowNoData();

private:
    void ShowLines(const std::vector<LeaderboardDTO>& lines);

    Template<LeaderboardRecord> _recordTemplate;
    Template<LeaderboardRecord> _recordSelfTemplate;
    Ref<Object> _records;
    Ref<Object> _noDataDialog;
    Ref<WaitingPanel> _waiting;
};

/// The top of the board, with the player's own line beneath. It follows new scores and changes of the profile.
class LeaderboardTab : public LeaderboardList {
public:
    void SendRequest() override;
    void Describe(Fields& fields) override;
    void OnActivated() override;

private:
    Ref<LeaderboardRecord> _selfRecords;
};

/// The ranks around the player's own.
class LeaderboardSelfTab : public LeaderboardList {
public:
    void SendRequest() override;
};

}  // namespace redoubt
