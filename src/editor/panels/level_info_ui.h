#pragma once

#include "editor/panels/info_rows.h"

namespace redoubt {

struct LevelConfigSO;
struct LevelData;

/// A level's hearts, money, stars, reward, story and mode.
class LevelMainInfoUI : public Component {
public:
    void Refresh(const LevelData& level) const;
    void ExtractData(LevelConfigSO& level) const;

    void Describe(Fields& fields) override;

private:
    Ref<TextInput> _healthInput;
    Ref<TextInput> _moneyInput;
    Ref<TextInput> _twoStarsInput;
    Ref<TextInput> _threeStarsInput;
    Ref<AmountUI> _reward;
    Ref<Toggle> _extraPowerToggle;
    Ref<Dropdown> _storyDropDown;
    Ref<Dropdown> _modeDropDown;
};

/// The panel with a level's general values, its turrets and power-ups, and what it adds to the piggy banks.
class LevelInfoUI : public Component {
public:
    void Refresh(const LevelData& level) const;
    /// Throws `InvalidInput`, and has then written some of the values.
    void ExtractData(LevelConfigSO& level) const;

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    Ref<LevelMainInfoUI> _mainInfo;
    Ref<TurretsInfoUI> _turretsInfo;
    Ref<PowerupsInfoUI> _powerupsInfo;
    Ref<PiggyBankItemsUI> _softPiggyBankInfo;
    Ref<PiggyBankItemsUI> _hardPiggyBankInfo;
};

}  // namespace redoubt
