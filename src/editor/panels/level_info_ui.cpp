/*
 * Shows a level's general values and its lists of turrets, powerups and piggy bank rewards, and
 * writes them back. Refresh takes a LevelData while ExtractData fills a LevelConfigSO, and the
 * piggy bank members are named differently in the two. LevelInfoUI leaves each part to a child
 * component and gives the children their colours once, when it is created.
 */
#include "editor/panels/level_info_ui.h"

#include <utility>

#include "base/format.h"
#include "editor/settings/level_editor_config.h"
#include "engine/text/text_input.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "records/level_data.h"

namespace redoubt {

REGISTER_COMPONENT(LevelMainInfoUI);
REGISTER_COMPONENT(LevelInfoUI);

void LevelMainInfoUI::Describe(Fields& fields) {
    FIELDS(_healthInput, _moneyInput, _twoStarsInput, _threeStarsInput, _reward, _extraPowerToggle, _storyDropDown,
           _modeDropDown);
}

void LevelMainInfoUI::Refresh(const LevelData& level) const {
    _healthInput->SetText(ToText(level.Health));
    _moneyInput->SetText(ToText(level.Money));
    _twoStarsInput->SetText(ToText(level.TwoStars));
    _threeStarsInput->SetText(ToText(level.ThreeStars));
    _reward->Show(level.CompleteReward);
    _extraPowerToggle->SetOnSilently(level.HasExtraPower);
    ShowChoice(*_storyDropDown, level.StoryID);
    ShowChoice(*_modeDropDown, level.Mode);
}

// Each value is stored as soon as it is read. If the money text does not parse, mode and health
// are already new while stars, reward and the rest are still old, so a caller that wants all or
// nothing has to pass a copy.
void LevelMainInfoUI::ExtractData(LevelConfigSO& level) const {
    level.Mode = ReadChoice<GameMode>(*_modeDropDown);
    const int health = ReadWhole(*_healthInput);
    // Health is kept in one byte. The cast would turn 256 into 0 and -1 into 255, so only 0 to 255
    // gets past this check.
    if (!std::in_range<uint8_t>(health)) throw InvalidInput();
    level.Health = static_cast<uint8_t>(health);
    level.Money = ReadWhole(*_moneyInput);
    level.TwoStars = ReadWhole(*_twoStarsInput);
    level.ThreeStars = ReadWhole(*_threeStarsInput);
    level.CompleteReward = _reward->Read();
    level.HasExtraPower = _extraPowerToggle->IsOn();
    level.StoryID = ReadChoice<StoryLevelID>(*_storyDropDown);
}

void LevelInfoUI::Describe(Fields& fields) {
    FIELDS(_mainInfo, _turretsInfo, _powerupsInfo, _softPiggyBankInfo, _hardPiggyBankInfo);
}

void LevelInfoUI::OnCreated() {
    const LevelEditorInfoUIData& colors = LevelEditorConfig::Get().LevelInfoUIData;
    // The main part is not an InfoListBase and has no Paint, so the colour goes to the image on
    // its own object.
    _mainInfo->Get<Image>()->SetColor(colors.MainInfoBGColor);
    _turretsInfo->Paint(colors.TurretsBGColor);
    _powerupsInfo->Paint(colors.PowerUpsBGColor);
    _softPiggyBankInfo->Paint(colors.PiggyBank1BGColor);
    _hardPiggyBankInfo->Paint(colors.PiggyBank2BGColor);
}

void LevelInfoUI::Refresh(const LevelData& level) const {
    _mainInfo->Refresh(level);
    _turretsInfo->Refresh(level.Turrets);
    _powerupsInfo->Refresh(level.PowerupsInfo);
    _softPiggyBankInfo->Refresh(level.SoftCurrencyPiggyBankReward);
    _hardPiggyBankInfo->Refresh(level.HardCurrencyPiggyBankReward);
}

void LevelInfoUI::ExtractData(LevelConfigSO& level) const {
    _mainInfo->ExtractData(level);
    // Read builds the whole vector before it is assigned, so each list is replaced entirely or not
    // at all. A bad entry in the powerups leaves the old powerups in place, but the turrets are
    // already new.
    level.Turrets = _turretsInfo->Read();
    level.PowerupsInfo = _powerupsInfo->Read();
    level.SoftCurrencyPiggyBank = _softPiggyBankInfo->Read();
    level.HardCurrencyPiggyBank = _hardPiggyBankInfo->Read();
}

}  // namespace redoubt
