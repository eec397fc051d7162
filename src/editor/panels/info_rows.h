/*
 * Declares the row types that the info panel's lists are made of. Each supplies the four things
 * the InfoList template uses: Entry, kPoolId, Init and ExtractData. These are found by name at
 * compile time and are not virtual, so a new row type has to spell them the same way.
 */
#pragma once

#include "editor/panels/info_list.h"
#include "records/limitation_info.h"
#include "records/powerup_info.h"

namespace redoubt {

// The rows of the info panel's lists.

class TurretInfoUI : public InfoRow {
public:
    using Entry = LimitationInfo;
    static constexpr const char* kPoolId = PoolIds::LEVEL_EDITOR_TURRET_INFO;

    // Also called with a default Entry when the add button makes a new row.
    void Init(const Entry& limit);
    Entry ExtractData() const;

    void Describe(Fields& fields) override;

private:
    Ref<Dropdown> _idDropDown;
    Ref<TextInput> _upgradeInput;
    Ref<TextInput> _countInput;
    // Its size sets how many minimum upgrades a limit has after it is read back.
    std::vector<Ref<TextInput>> _minUpgradeInputs;
};

class PowerupInfoUI : public InfoRow {
public:
    using Entry = PowerupInfo;
    static constexpr const char* kPoolId = PoolIds::LEVEL_EDITOR_POWERUP_INFO;

    void Init(const Entry& slot);
    // The values go in by position, first the id and then the price, so their order has to follow
    // that of the record.
    Entry ExtractData() const { return {ReadChoice<PowerUpID>(*_idDropDown), _amount->Read()}; }

    void Describe(Fields& fields) override;

private:
    Ref<Dropdown> _idDropDown;
    Ref<AmountUI> _amount;
};

class PiggyBankItemUI : public InfoRow {
public:
    using Entry = InflatableInt;
    static constexpr const char* kPoolId = PoolIds::LEVEL_EDITOR_PIGGY_BANK_ITEM;

    // The row holds nothing but an amount, so both directions go straight to AmountUI.
    void Init(const Entry& amount) { _amount->Show(amount); }
    Entry ExtractData() const { return _amount->Read(); }

    void Describe(Fields& fields) override;

private:
    Ref<AmountUI> _amount;
};

using TurretsInfoUI = InfoList<TurretInfoUI>;
using PowerupsInfoUI = InfoList<PowerupInfoUI>;
using PiggyBankItemsUI = InfoList<PiggyBankItemUI>;

}  // namespace redoubt
