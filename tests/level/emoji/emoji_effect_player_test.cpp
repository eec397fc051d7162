/*
 * Checks which picture an emoji effect shows, in a player that changes mood and in a preview that
 * lays all the faces out.
 */
#include "level/emoji/emoji_effect_player.h"

#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/render/particles.h"
#include "tests/support/test_game.h"

namespace redoubt {
namespace {

// Gives an empty name unless there is exactly one picture, so a mixed or missing face cannot
// match.
std::string FaceOf(const Object& holder) {
    const auto& pictures = holder.Get<Particles>()->Style().pictures;
    return pictures.size() == 1 ? pictures[0].Name() : "";
}

TEST(Emoji, APlayerShowsAMoodsFaceAndKeepsItForAMoodWithoutOne) {
    TestGame game;
    const Ref<EmojiEffectPlayer> player = Template<EmojiEffectPlayer>::Load("level/emoji/player").Create();
    player->PlayEmoji(EmojiStates::ReachToBase);
    EXPECT_EQ(FaceOf(player->Host()), "emoji/laughing");
    // This mood has no face of its own, so the last one stays.
    player->PlayEmoji(EmojiStates::None);
    EXPECT_EQ(FaceOf(player->Host()), "emoji/laughing");
}

TEST(Emoji, ThePreviewLaysEveryFaceOutSideBySide) {
    TestGame game;
    const Ref<Object> preview = Template<>::Load("level/emoji/preview").Create();
    RunFrames(1);
    const std::vector<Ref<Object>> faces = preview->Children();
    ASSERT_EQ(faces.size(), 8u);
    EXPECT_EQ(faces[2]->Name(), "EmojiParticle_2");
    // Faces stand two units apart, so the one at index 2 is at 4.
    EXPECT_EQ(faces[2]->LocalPosition(), Vec2(4, 0));
    EXPECT_EQ(FaceOf(*faces[7]), "emoji/scared");
    EXPECT_FALSE(preview->Get<Particles>());
}

}  // namespace
}  // namespace redoubt
