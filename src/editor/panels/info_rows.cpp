/*
 * Moves turret limits, powerup slots and piggy bank amounts between their records and the rows
 * that show them. Init writes an entry into the fields, and ExtractData parses the fields and
 * throws InvalidInput at the first that fails. Rows are reused from a pool, so Init has to set
 * each field, or the value of an earlier entry could stay visible.
 */
#include "editor/panels/info_rows.h"

#include "base/format.h"
#include "engine/text/text_input.h"

namespace redoubt {

REGISTER_COMPONENT(TurretInfoUI);
REGISTER_COMPONENT(PowerupInfoUI);
REGISTER_COMPONENT(PiggyBankItemUI);
REGISTER_COMPONENT(TurretsInfoUI);
REGISTER_COMPONENT(PowerupsInfoUI);
REGISTER_COMPONENT(PiggyBankItemsUI);

void TurretInfoUI::Describe(Fields& fields) {
    InfoRow::Describe(fields);
    FIELDS(_idDropDown, _upgradeInput, _countInput, _minUpgradeInputs);
}

void TurretInfoUI::Init(const Entry& limit) {
    ShowChoice(*_idDropDown, limit.TurretID);
    _upgradeInput->SetText(ToText(limit.Upgrade));
    _countInput->SetText(ToText(limit.Count));
    // The row decides how many fields there are, not the entry: with three fields, an entry of {2}
    // shows 2, 0, 0.
    for (int index = 0; index < SizeOf(_minUpgradeInputs); ++index) {
        _minUpgradeInputs[index]->SetText(
            ToText(IsIndexOf(limit.MinimumUpgrade, index) ? limit.MinimumUpgrade[index] : 0));
    }
}

LimitationInfo TurretInfoUI::ExtractData() const {
    LimitationInfo limit{ReadChoice<TurretID>(*_idDropDown), ReadWhole(*_upgradeInput), ReadWhole(*_countInput), {}};
    // One value comes back for each field, so that {2} returns as {2, 0, 0}, and values beyond the
    // last field are dropped.
    for (const Ref<TextInput>& field : _minUpgradeInputs) limit.MinimumUpgrade.push_back(ReadWhole(*field));
    return limit;
}

void PowerupInfoUI::Describe(Fields& fields) {
    InfoRow::Describe(fields);
    FIELDS(_idDropDown, _amount);
}

void PowerupInfoUI::Init(const Entry& slot) {
    ShowChoice(*_idDropDown, slot.PowerupID);
    _amount->Show(slot.Token);
}

void PiggyBankItemUI::Describe(Fields& fields) {
    InfoRow::Describe(fields);
    FIELDS(_amount);
}

}  // namespace redoubt
