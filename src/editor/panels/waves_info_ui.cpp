/*
 * Shows a level's waves as rows that fold open, each with a nested list of attacks, and reads them
 * back. WavesInfoUI keeps the index of the open row, and a click on a row's arrow goes to its
 * SelectWave. Adding or removing a wave can shift the indices, so either one closes all rows.
 */
#include "editor/panels/waves_info_ui.h"

#include "editor/settings/level_editor_config.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "records/level_data.h"

namespace redoubt {

using WaveListUI = InfoList<WaveInfoUI>;

REGISTER_COMPONENT(WaveInfoUI);
REGISTER_COMPONENT(WaveListUI);
REGISTER_COMPONENT(WavesInfoUI);

void WaveInfoUI::Describe(Fields& fields) {
    InfoRow::Describe(fields);
    FIELDS(_attacks, _arrowButton, _arrowIcon, _summary);
}

void WaveInfoUI::OnCreated() {
    // The base connects the remove button, which would stay without effect if this call were left
    // out.
    InfoRow::OnCreated();
    _attacks->Paint(LevelEditorConfig::Get().LevelInfoUIData.AttacksBGColor);
    _arrowButton->Clicked.Connect(this,
                                  [this] { Host().GetInParents<WavesInfoUI>()->SelectWave(Host().SiblingIndex()); });
}

void WaveInfoUI::Init(const Wave& wave) {
    _conveyorBeltProbabilities = wave.ConveyorBeltProbabilities;
    _attacks->Refresh(wave.Attacks);
    Summarise(wave);
}

void WaveInfoUI::Summarise(const Wave& wave) const {
    _summary->SetKey("LEVELEDITOR_WAVE_ENEMIES", wave.GetEnemyCount());
}

void WaveInfoUI::RefreshIndex() {
    _indexText->SetKey("LEVELEDITOR_WAVE_TITLE", Host().SiblingIndex() + 1);
}

void WaveInfoUI::SetOpen(bool open) const {
    // Closing only hides the attacks. Their fields keep their values and are still read by
    // ExtractData.
    _attacks->SetActive(open);
    _arrowIcon->SetFlipY(open);
}

void WavesInfoUI::Describe(Fields& fields) {
    FIELDS(_waves);
}

void WavesInfoUI::OnCreated() {
    _waves->Paint(LevelEditorConfig::Get().LevelInfoUIData.WavesBGColor);
    _waves->RowsChanged.Connect(this, [this] { SelectWave(-1); });
}

void WavesInfoUI::Refresh(const LevelData& level) {
    _waves->Refresh(level.Waves);
    // Comes after the rows are fitted, so that those just taken from the pool are closed too.
    SelectWave(-1);
}

void WavesInfoUI::ExtractData(LevelConfigSO& level) const {
    level.Waves = _waves->Read();
    // An edit can change the number of enemies, so each summary is redone from the wave just read.
    // Read goes through the rows in child order, which is why the sibling index finds the right
    // wave.
    for (const Ref<WaveInfoUI>& row : _waves->Rows()) row->Summarise(level.Waves.at(row->Host().SiblingIndex()));
}

void WavesInfoUI::SelectWave(int index) {
    // With row 2 open, a call with 2 gives -1 and closes it, while a call with 0 closes row 2 and
    // opens row 0.
    _selectedIndex = index == _selectedIndex ? -1 : index;
    for (const Ref<WaveInfoUI>& row : _waves->Rows()) row->SetOpen(row->Host().SiblingIndex() == _selectedIndex);
}

}  // namespace redoubt
