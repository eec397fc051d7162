/*
 * Fetches a board's lines and the player's own entry, and turns them into records on the screen. A
 * list clears itself with `BeginLoading` before it asks for anything. The full tab then sends its
 * two requests side by side, while the self tab has to wait for the own entry, since the rank in
 * it decides which lines to load.
 */
#include "online/leaderboards/leaderboard_tabs.h"

#include "app/events/event_manager.h"
#include "online/leaderboards/leaderboard_manager.h"
#include "online/leaderboards/leaderboard_record.h"
#include "online/profile/profile_manager.h"
#include "online/requests/waiting_panel.h"

namespace redoubt {
namespace {

constexpr int kTopRanks = 50;
constexpr int kNeighbours = 10;

}  // namespace

REGISTER_COMPONENT(LeaderboardMiniTab);
REGISTER_COMPONENT(LeaderboardTab);
REGISTER_COMPONENT(LeaderboardSelfTab);

void LeaderboardView::Describe(Fields& fields) {
    FIELDS(_leaderboardId, _type);
}

void LeaderboardView::init(std::string id, std::optional<LeaderboardTypes> type) {
    _leaderboardId = std::move(id);
    _type = type.value_or(_type);
}

void LeaderboardView::FetchOwnEntry(std::function<void(std::optional<UserScoreDTO>)> onFinished) {
    // The new token replaces the one that the last request was bound to, so a late answer to that
    // request is dropped.
    _ownEntryRequest = std::make_unique<Tracked>();
    LeaderboardSelfData::Fetch(_leaderboardId, _type, IfAlive(_ownEntryRequest.get(), std::move(onFinished)));
}

void LeaderboardView::ShowOwnEntry(LeaderboardRecord& line, const std::optional<UserScoreDTO>& entry) const {
    line.SetActive(entry.has_value());
    if (entry) line.InitSelf(*entry, _type, _leaderboardId);
}

void LeaderboardMiniTab::Describe(Fields& fields) {
    LeaderboardView::Describe(fields);
    FIELDS(_record);
}

void LeaderboardMiniTab::SendRequest() {
    if (!LeaderboardManager::isActive) return;
    FetchOwnEntry([this](std::optional<UserScoreDTO> entry) {
        // With no entry the line is left as it stands, not hidden as `ShowOwnEntry` would do.
        if (entry) ShowOwnEntry(*_record, entry);
    });
}

void LeaderboardList::Describe(Fields& fields) {
    LeaderboardView::Describe(fields);
    FIELDS(_recordTemplate, _recordSelfTemplate, _records, _noDataDialog, _waiting);
}

void LeaderboardList::BeginLoading() {
    // The old lines go first, since `ShowLines` only adds to what is there.
    _records->DestroyChildren();
    _noDataDialog->SetActive(false);
    _waiting->Dismiss();
    _waiting->SetActive(true);
}

void LeaderboardList::LoadLines(int from, int to) {
    // The callback shares ownership of the data, so the list is still there when the answer comes.
    const auto data = std::make_shared<LeaderboardData>();
    data->SetParameters(_leaderboardId, from, to, _type);
    // The flag is not looked at: an empty list alone decides that there is no data.
    data->getData(_waiting->Until([this, data](bool) { data->list.empty() ? ShowNoData() : ShowLines(data->list); }));
}

void LeaderboardList::ShowLines(const std::vector<LeaderboardDTO>& lines) {
    for (const LeaderboardDTO& line : lines) {
        if (line.ScoreData.UserId == ProfileManager::UserId()) {
            _recordSelfTemplate.Create(_records)->InitSelf(line.ScoreData, _type, _leaderboardId);
        } else {
            _recordTemplate.Create(_records)->Init(line, _type, _leaderboardId);
        }
    }
}

void LeaderboardList::ShowNoData() {
    _waiting->Dismiss();
    _noDataDialog->SetActive(true);
}

void LeaderboardTab::Describe(Fields& fields) {
    LeaderboardList::Describe(fields);
    FIELDS(_selfRecords);
}

void LeaderboardTab::OnActivated() {
    EventManager::SubscribeWhileActive(EventKeys::ON_SET_LEADEARBOARD, this, &LeaderboardTab::SendRequest);
    EventManager::SubscribeWhileActive(EventKeys::ON_PROFILE_CHANGED, this, &LeaderboardTab::SendRequest);
}

void LeaderboardTab::SendRequest() {
    BeginLoading();
    // Hidden until the new entry arrives, so that a line from the last load does not linger.
    _selfRecords->SetActive(false);
    FetchOwnEntry([this](std::optional<UserScoreDTO> entry) { ShowOwnEntry(*_selfRecords, entry); });
    LoadLines(0, kTopRanks);
}

void LeaderboardSelfTab::SendRequest() {
    BeginLoading();
    FetchOwnEntry([this](std::optional<UserScoreDTO> entry) {
        if (!entry) return ShowNoData();
        // The upper bound leaves room for the addition below, which could otherwise overflow. A
        // rank of 25 loads from 15 to 35.
        const int rank = std::clamp(entry->Index, 0, std::numeric_limits<int>::max() - kNeighbours);
        LoadLines(rank - kNeighbours, rank + kNeighbours);
    });
}

}  // namespace redoubt
