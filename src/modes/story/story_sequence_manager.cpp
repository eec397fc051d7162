/*
 * Plays queued conversations one plot point at a time and types out story texts. Show starts Play,
 * which opens the screen for a plot point and waits until Skip turns true, set by the screen after
 * its exit or by SkipStory. Typing runs apart from this: ApplyWritingEffect lists a label in txts,
 * and FrameUpdate reveals its characters.
 */
#include "modes/story/story_sequence_manager.h"

#include "app/localization/text_localizer.h"
#include "app/remote_config/game_remote_config.h"
#include "app/scenes/level_scene_manager.h"
#include "app/screens/ui_manager.h"
#include "engine/scene/time.h"
#include "engine/text/label.h"
#include "modes/story/story_level_config_so.h"
#include "modes/story/story_sequence_level_screen.h"

namespace redoubt {

REGISTER_COMPONENT(StorySequenceManager);

namespace {
constexpr float kLeadInSeconds = 0.5f;
constexpr float kSecondsPerCharacter = 0.01f;
}  // namespace

bool StorySequenceManager::CanShowStory() {
    return !LevelSceneManager::GetCurrentSeasonInfo().DisableStory && GameRemoteConfig::IsStoryEnable();
}

void StorySequenceManager::Show() {
    IsPlaying = !Sequences.empty();
    if (IsPlaying) Instance->Play();
}

void StorySequenceManager::SkipStory() {
    IsPlaying = false;
    // Releases the wait in Play, whose loops then run out without opening another screen and clear
    // the queue.
    Skip = true;
}

Task StorySequenceManager::Play() {
    co_await RealSeconds(kLeadInSeconds);
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since the list may change while a sequence plays.
    for (size_t index = 0; index < Sequences.size(); ++index) {
        // Copied, because an AddSequence during a wait may move the vector's elements.
        const Asset<StorySequenceSO> sequence = Sequences[index];
        for (const Asset<StoryPlotPointSO>& plotPoint : sequence->PlotPoints) {
            if (!IsPlaying) break;
            // Must come before the wait, or the true left by the previous point would end this one
            // at once.
            Skip = false;
            UIManager::Open<StorySequenceLevelScreen>(ScreenIds::UIStorySequenceLevel, ScreenLocationTypes::Story)
                ->Setup(plotPoint);
            co_await Until([] { return Skip; });
            UIManager::ClosePanel(ScreenIds::UIStorySequenceLevel);
        }
    }
    Sequences.clear();
    IsPlaying = false;
}

void StorySequenceManager::Write(Ref<Label> text, std::string_view key) {
    text->SetKey(key);
    ApplyWritingEffect(text);
}

void StorySequenceManager::ApplyWritingEffect(Ref<Label> text) {
    // Keeps a label from being listed twice, which would type it at double speed.
    std::erase(txts, text);
    const std::string locale = TextLocalizer::LocaleCode();
    const bool isTyped = locale != "fa" && locale != "ar";
    text->visibleCharacters = isTyped ? 0 : TextPaint::kAllCharacters;
    if (isTyped) txts.push_back(text);
}

void StorySequenceManager::FrameUpdate() {
    // Catches up after a slow frame: from t = 0, a frame of 0.035 s types four characters and
    // leaves t at 0.005.
    for (t -= Time::RealDelta(); t <= 0; t += kSecondsPerCharacter) TypeOneCharacter();
}

void StorySequenceManager::TypeOneCharacter() {
    // Empty references have to go before the loop reads through them.
    std::erase(txts, nullptr);
    for (const Ref<Label>& text : txts) {
        if (++text->visibleCharacters >= text->CharacterCount()) text->visibleCharacters = TextPaint::kAllCharacters;
    }
    std::erase_if(txts, [](const Ref<Label>& text) { return text->visibleCharacters == TextPaint::kAllCharacters; });
}

}  // namespace redoubt
