/*
 * Plays stretches of the campaign by running other commands. To win, it goes level by level: it
 * enters the level's season, spends the wallet on the named turrets, plays, and then waits until
 * the saved progress counts the level. To lose, it only plays, with no shopping and no change of
 * season. The shop works on the current season's record, so the season must be set before it.
 */
#include <algorithm>
#include <optional>
#include <tuple>

#include "app/game/game_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "base/fields.h"
#include "base/numbers.h"
#include "meta/hangar/hangar_manager.h"
#include "meta/hangar/upgrade_manager.h"
#include "state/game_state_manager.h"
#include "state/progress/game_progress_system.h"
#include "store/core/payment.h"
#include "tools/drive/command.h"
#include "tools/drive/driver.h"

namespace redoubt::drive {
namespace {

// How long a finished level has to appear in the saved progress before it counts as lost.
constexpr double kResultSeconds = 30;

// Uses up all that is left, so arguments with a fixed place must be read before it.
std::vector<std::string> RemainingWords(Arguments& arguments) {
    std::vector<std::string> words;
    while (!arguments.IsEmpty()) words.push_back(arguments.Word());
    return words;
}

/// The next open step for those turrets: levels before improvements, money before tokens, the cheapest first. The
/// improvements of a level that has been outgrown are passed over.
std::optional<HangarStep> ChooseStep(const std::vector<std::string>& turrets) {
    const Season& record = HangarManager::CurrentRecord();
    // Tuples compare from the left, and false sorts before true: a level at 900 comes before an
    // improvement at 100. The price decides only between steps of the same sort and currency.
    const auto rank = [](const HangarStep& step) {
        return std::tuple<bool, PriceType, int>(step.number > 0, step.info->PriceType, step.info->Price);
    };
    std::optional<HangarStep> best;
    for (const EachHangarItem& item : HangarManager::GetCurrentHangarTurrets()) {
        for (const HangarStep& step : HangarStep::AllOf(*item.Config, HangarItemType::Turret)) {
            if (std::ranges::count(turrets, step.item) == 0 || !step.IsNext(record) || !step.IsUnlocked(record))
                continue;
            // With two entries recorded for the turret, a step of root 0 is passed over (1 < 2),
            // while one of root 1 stays (2 < 2 is false). A turret with no record has size 0,
            // which rules out nothing.
            if (step.root + 1 < SizeOf(record.HangarTurrets.ValueOr(step.item, {}))) continue;
            if (!best || rank(step) < rank(*best)) best = step;
        }
    }
    return best;
}

/// It saves up for its choice rather than buy a lesser thing.
void Shop(const std::vector<std::string>& turrets) {
    // Chosen anew after each purchase, since the record and the wallet have changed.
    while (const std::optional<HangarStep> step = ChooseStep(turrets)) {
        if (!Payment::CanAfford(step->info->PriceType, step->info->Price)) return;
        Payment::TryPay(step->info->PriceType, step->info->Price, "Upgrade");
        step->number > 0 ? UpgradeManager::BuySubUpgrade(step->item, step->root)
                         : UpgradeManager::BuyUpgrade(step->item);
    }
}

/// As its card on the campaign page would, if the season before has the stars.
void EnterSeason(int season) {
    const auto& seasons = GameStateManager::State->Seasons;
    const bool isNew = season >= SizeOf(seasons);
    // Only a season that is not in the save yet needs the stars. Seasons count from zero here,
    // hence the 1 added in the message.
    if (isNew && seasons.at(season - 1).StarCount() < GameRemoteConfig::GetUnlockSeasonStarCount())
        Fail("{} stars do not open season {}", seasons.at(season - 1).StarCount(), season + 1);
    GameManager::SetCurrentSeason(season);
    if (isNew) GameProgressSystem::AddNewSeasonAndSave();
}

/// Answers the hearts that were kept.
int Play(int level, bool isIdle = false) {
    // The number is padded to three digits: 7 loads Level-007.
    Command::Execute(fmt::format("level Level-{:03}", level));
    return FromJson<int>(Command::Execute(isIdle ? "autoplay idle" : "autoplay").At("hearts"));
}

int PassedLevels() {
    int count = 0;
    for (const Season& season : GameStateManager::State->Seasons) count += season.PassedCount();
    return count;
}

Json::Members WinLevels(Arguments& arguments) {
    const int last = arguments.Integer();
    const std::vector<std::string> turrets = RemainingWords(arguments);
    Driver::EnsureRunning();
    Json::Array hearts;
    // Levels are numbered on through the seasons, so play resumes after the total passed. If
    // `last` is passed already, the answer is an empty list.
    for (int level = PassedLevels() + 1; level <= last; ++level) {
        // The last level of a season still belongs to it: level kLevelCount gives season 0, and
        // the next one season 1.
        EnterSeason((level - 1) / Season::kLevelCount);
        Shop(turrets);
        hearts.emplace_back(Play(level));
        if (!Driver::RunUntil([&] { return PassedLevels() == level; }, kResultSeconds))
            Fail("Level {} was lost", level);
    }
    return {{"hearts", hearts}};
}

void LoseLevels(Arguments& arguments) {
    const int first = arguments.Integer();
    const int last = arguments.Integer();
    const bool isIdle = arguments.Accept("idle");
    for (int level = first; level <= last; ++level) {
        if (const int hearts = Play(level, isIdle); hearts > 0) Fail("Level {} was won with {} hearts", level, hearts);
    }
}

const Command kShop("shop", "TURRET...", "spends the season's wallet on these turrets", [](Arguments& arguments) {
    Driver::EnsureRunning();
    Shop(RemainingWords(arguments));
});

const Command kWinLevels("win", "LAST TURRET...", "shops and plays on to that level; answers `hearts`", WinLevels);

const Command kLoseLevels("lose", "FIRST LAST [idle]", "plays these levels, and fails if one is won", LoseLevels);

}  // namespace
}  // namespace redoubt::drive
