#pragma once

#include "editor/panels/attack_info_ui.h"

namespace redoubt {

struct LevelConfigSO;
struct LevelData;

/// One wave, which folds open to show its attacks.
class WaveInfoUI : public InfoRow {
public:
    using Entry = Wave;
    static constexpr const char* kPoolId = PoolIds::LEVEL_EDITOR_WAVE_INFO;

    void Init(const Wave& wave);
    /// The belt's odds, which it does not show, come back as they were.
    Wave ExtractData() const { return {_attacks->Read(), _conveyorBeltProbabilities}; }
    /// Says how many enemies the wave has.
    void Summarise(const Wave& wave) const;
    void SetOpen(bool open) const;

    void RefreshIndex() override;
    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    Ref<AttacksInfoUI> _attacks;
    Ref<Button> _arrowButton;
    Ref<Image> _arrowIcon;
    Ref<Label> _summary;
    std::vector<ConveyorItemProbability> _conveyorBeltProbabilities;
};

/// The panel with a level's waves, of which at most one is open.
class WavesInfoUI : public Component {
public:
    void Refresh(const LevelData& level);
    /// Throws `InvalidInput`, and has then changed nothing.
    void ExtractData(LevelConfigSO& level) const;
    /// The one that is open closes instead, and -1 closes all.
    void SelectWave(int index);

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    Ref<InfoList<WaveInfoUI>> _waves;
    int _selectedIndex = -1;
};

}  // namespace redoubt
