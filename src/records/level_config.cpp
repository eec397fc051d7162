/*
 * Turns levels into JSON text and back through the field lists in `Describe`, and carries that
 * text over the clipboard.
 */
#include "records/level_config.h"

#include "base/log.h"
#include "platform/desktop/desktop.h"

namespace redoubt {

// `Name` is left out, so pasting a level's text never renames the target.
void LevelConfigSO::Describe(Fields& fields) {
    FIELDS(Mode, inGameTheme, ConveyorConfigIndex, isKill, Health, Money, TwoStars, ThreeStars, StoryID, HasExtraPower,
           BalloonWaveIndices, Turrets, PowerupsInfo, SoftCurrencyPiggyBank, HardCurrencyPiggyBank, Waves, Layout,
           CompleteReward, usePoolRandomConveyor);
}

std::string LevelConfigSO::GetJSON() const {
    return ToJson(*this).Text();
}

void LevelConfigSO::FillLevelAssetFromJson(const std::string& json) {
    // The text is read into a copy, so an exception on the way leaves this level untouched.
    LevelConfigSO filled = *this;
    ReadValue(filled, Json::Parse(json));
    *this = std::move(filled);
}

void LevelConfigSO::CopyToClipboard() const {
    const std::string json = GetJSON();
    Desktop::SetClipboardText(json);
    Log::Info("Copied LevelEditorConfig JSON: {}", json);
}

void LevelConfigSO::PasteFromClipboard() {
    const std::string json = Desktop::ClipboardText();
    FillLevelAssetFromJson(json);
    Log::Info("Pasted LevelEditorConfig  JSON from clipboard: {}", json);
}

void LevelConfigSO::PasteLayoutFromClipboard() {
    // The whole text goes into a scratch level, and only its layout is taken from there.
    LevelConfigSO pasted;
    pasted.PasteFromClipboard();
    Layout = std::move(pasted.Layout);
}

void LevelConfigData::Describe(Fields& fields) {
    FIELDS(Name);
    // The call must be qualified; without `LevelConfigSO::` it would call itself without end.
    LevelConfigSO::Describe(fields);
}

void LevelList::Describe(Fields& fields) {
    FIELDS(Levels);
}

}  // namespace redoubt
