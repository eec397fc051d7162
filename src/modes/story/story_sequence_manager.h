#pragma once

#include <string_view>
#include <vector>

#include "app/boot/base_initializer.h"
#include "engine/assets/asset.h"

namespace redoubt {

class Label;
class StorySequenceSO;

/// Plays the conversations that come before and after levels, and types out the story's texts.
class StorySequenceManager : public Manager<StorySequenceManager> {
public:
    /// Until the last conversation in the queue is over. The level loader also sets it, while a dialog holds the
    /// loading screen.
    static inline bool IsPlaying = false;
    /// No plot point is waiting for the player.
    static inline bool Skip = true;

    /// False if the season or remote configuration has switched stories off.
    static bool CanShowStory();
    static void AddSequence(Asset<StorySequenceSO> sequence) { Sequences.push_back(sequence); }
    static int SequenceCount() { return static_cast<int>(Sequences.size()); }
    /// Plays what was added.
    static void Show();
    static void SkipStory();

    /// Puts a text of the story into the label, with the writing effect.
    static void Write(Ref<Label> text, std::string_view key);
    /// Types the label's text out in real time. A script whose letters join shows at once.
    static void ApplyWritingEffect(Ref<Label> text);

    void FrameUpdate() override;

private:
    Task Play();
    static void TypeOneCharacter();

    static inline std::vector<Asset<StorySequenceSO>> Sequences;
    static inline std::vector<Ref<Label>> txts;
    /// Real seconds until the next character.
    float t = 0;
};

}  // namespace redoubt
