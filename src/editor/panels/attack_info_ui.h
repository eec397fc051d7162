#pragma once

#include "editor/panels/info_list.h"
#include "records/wave.h"

namespace redoubt {

/// One attack of a wave: who comes, on which path, how many and when.
class AttackInfoUI : public InfoRow {
public:
    using Entry = Attack;
    static constexpr const char* kPoolId = PoolIds::LEVEL_EDITOR_ATTACK_INFO;

    void Init(const Attack& attack);
    /// The sub-waves, which it does not show, come back as they were.
    Attack ExtractData() const;

    void Describe(Fields& fields) override;

private:
    Ref<Dropdown> _typeDropDown;
    Ref<Dropdown> _waypointDropDown;
    Ref<TextInput> _countInput;
    Ref<TextInput> _intervalInput;
    Ref<TextInput> _delayInput;
    Ref<Dropdown> _helicoptersDropDown;
    Attack _attack;
};

using AttacksInfoUI = InfoList<AttackInfoUI>;

}  // namespace redoubt
