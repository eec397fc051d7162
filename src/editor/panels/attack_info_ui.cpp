/*
 * Fills one row of fields from an attack and builds an attack from them again. Init keeps a copy
 * of the whole attack and ExtractData starts from that copy, so Init has to come first. The
 * entries for paths and helicopters are counted from the current level during Init, so a row
 * offers the paths and routes that existed at that moment.
 */
#include "editor/panels/attack_info_ui.h"

#include "base/format.h"
#include "editor/level_editor_data.h"
#include "engine/text/text_input.h"

namespace redoubt {
namespace {

// The numbers 0 to count - 1 follow the given entries, so each leading entry moves them one
// position down.
void ShowNumbered(Dropdown& list, std::vector<std::string> entries, int count, int chosen) {
    for (int number = 0; number < count; ++number) entries.push_back(ToText(number));
    list.SetOptions(std::move(entries));
    list.SetValue(chosen);
}

}  // namespace

REGISTER_COMPONENT(AttackInfoUI);
REGISTER_COMPONENT(AttacksInfoUI);

void AttackInfoUI::Describe(Fields& fields) {
    InfoRow::Describe(fields);
    FIELDS(_typeDropDown, _waypointDropDown, _countInput, _intervalInput, _delayInput, _helicoptersDropDown);
}

void AttackInfoUI::Init(const Attack& attack) {
    _attack = attack;
    const LevelEditorData& level = LevelEditorData::Current();
    const PersonnelCarrierAttackData& carrier = attack.PersonnelCarrierData;
    ShowChoice(*_typeDropDown, attack.EnemyType);
    ShowNumbered(*_waypointDropDown, {}, SizeOf(level.Paths()), attack.WaypointIndex);
    // The dash takes position 0, so carrier index 2 is shown at position 3, and an attack without
    // a carrier shows the dash.
    ShowNumbered(*_helicoptersDropDown, {"-"}, SizeOf(level.Routes()),
                 carrier.HasPersonnelCarrier ? carrier.PersonnelCarrierIndex + 1 : 0);
    _countInput->SetText(ToText(attack.Count));
    _intervalInput->SetText(ToText(attack.Interval));
    _delayInput->SetText(ToText(attack.Delay));
}

Attack AttackInfoUI::ExtractData() const {
    // A level without paths leaves this list empty, and then there is no path index to read.
    if (_waypointDropDown->Options().empty()) throw InvalidInput();
    Attack attack = _attack;
    attack.EnemyType = ReadChoice<EnemyType>(*_typeDropDown);
    attack.WaypointIndex = _waypointDropDown->Value();
    attack.Count = ReadWhole(*_countInput);
    attack.Interval = ReadDecimal(*_intervalInput);
    attack.Delay = ReadDecimal(*_delayInput);
    // Undoes the shift made in Init: position 3 gives true and 2, the dash gives false and -1.
    attack.PersonnelCarrierData = {_helicoptersDropDown->Value() > 0, _helicoptersDropDown->Value() - 1};
    return attack;
}

}  // namespace redoubt
