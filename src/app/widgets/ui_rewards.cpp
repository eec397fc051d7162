/*
 * Fills the labels for one endless level from the endless config. init stores the level's index
 * and calls Show, which looks up the config and the translated words afresh. A change of language
 * therefore only has to call Show again.
 */
#include "app/widgets/ui_rewards.h"

#include "app/localization/text_localizer.h"
#include "app/resources/common_resource_manager.h"
#include "engine/text/label.h"
#include "engine/text/translations.h"
#include "modes/endless/endless_mode_so.h"

namespace redoubt {

namespace {

constexpr char kMoneyIcon[] = "Money_Multiplayer";
constexpr int kGapBetweenGains = 25;

std::string LargeIcon(std::string_view sprite) {
    return Format("<voffset=-0.2em><size=200%><sprite=\"{0}\" index=0></voffset></size>", sprite);
}

void ShowMilestone(Label& title, Label& prize, int wave, const EndlessReward& reward) {
    title.SetText(Format("{0} {1}", TextLocalizer::GetStringFromMainTable("GAME_WAVE"), wave));

    std::string text = Format("{0}x {1} ", reward.cash, LargeIcon(kMoneyIcon));
    // A reward without cards shows its cash alone, with no "and" after it.
    if (!reward.cards.empty()) {
        text += TextLocalizer::GetStringFromMainTable("ENDLESS_AND") + " ";
        text += Format("{0}x {1}", reward.cards.size(), TextLocalizer::GetStringFromMainTable("CHOAS_WEAPON_CARD"));
    }
    prize.SetText(text);
}

// Shows the rise over the level before as a factor on top of 1: a power of 1.5 after 1.2 reads
// 1.3. At most three decimals are shown.
std::string Gain(float power, float previousPower, std::string_view sprite) {
    return Format("{0:0.###} x {1}{2}", power + 1 - previousPower, TextLocalizer::GetStringFromMainTable("MORE"),
                  LargeIcon(sprite));
}

}  // namespace

REGISTER_COMPONENT(UiRewards);

void UiRewards::init(int index) {
    _index = index;
    Show();
}

void UiRewards::OnActivated() {
    Translations::LanguageChanged().Connect(Activation(), [this] {
        // The index is -1 until init has run, and there is no level to show before that.
        if (_index >= 0) Show();
    });
}

void UiRewards::Show() {
    const std::vector<EndlessLevel>& levels = CommonResourceManager::EndlessConfig()->levels;
    // at() throws for an index outside the list, so the plain levels[_index - 1] below is within
    // it once index 0 has returned.
    const EndlessLevel& level = levels.at(_index);
    ShowMilestone(*_wave60Rewards_title, *_wave60Rewards, 60, level.wave60Rewards);
    ShowMilestone(*_wave90Rewards_title, *_wave90Rewards, 90, level.wave90Rewards);
    ShowMilestone(*_wave120Rewards_title, *_wave120Rewards, 120, level.wave120Rewards);

    // The first level has no level before it to compare with, so its gains are hidden.
    _cashAndTrophy->SetActive(_index > 0);
    if (_index == 0) return;
    const EndlessLevel& previous = levels[_index - 1];
    _cashAndTrophy->SetText(Gain(level.cashPowerPerWave, previous.cashPowerPerWave, kMoneyIcon) +
                            std::string(kGapBetweenGains, ' ') +
                            Gain(level.trophyPowerPerWave, previous.trophyPowerPerWave, "Trophy"));
}

void UiRewards::Describe(Fields& fields) {
    FIELDS(_wave60Rewards_title, _wave90Rewards_title, _wave120Rewards_title, _wave60Rewards, _wave90Rewards,
           _wave120Rewards, _cashAndTrophy);
}

}  // namespace redoubt
