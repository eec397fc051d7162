/*
 * Plays emoji pictures as particle bursts, either one mood on request or a whole row at the start.
 * Both components build emitters with `MakeEmojiEmitter` and start them through `PlayPicture`,
 * which gives an emitter a single picture.
 */
#include "level/emoji/emoji_effect_player.h"

#include "engine/assets/template.h"
#include "engine/render/particles.h"

namespace redoubt {

REGISTER_ASSET(EmojiMaterialMapSO);
REGISTER_COMPONENT(EmojiEffectPlayer);
REGISTER_COMPONENT(AsignImpojiToParticle);

namespace {

Ref<Particles> MakeEmojiEmitter(Object& parent, std::string name) {
    const Ref<Particles> emitter = Template<Particles>::Load("level/emoji/burst").Create(parent);
    emitter->Host().SetName(std::move(name));
    return emitter;
}

void PlayPicture(Particles& emitter, const Picture& picture) {
    emitter.Style().pictures = {picture};
    // Removes particles of the previous play, so that the new burst starts on an empty emitter.
    emitter.Clear();
    emitter.Play();
}

}  // namespace

void EmojiMaterialMapSO::Describe(Fields& fields) {
    FIELDS(emojiSprites);
}

void EmojiEffectPlayer::Describe(Fields& fields) {
    FIELDS(emojiMapSO, emojiParticle);
}

void EmojiEffectPlayer::OnCreated() {
    // An emitter assigned in the data is kept; otherwise a child is made here, before `PlayEmoji`
    // dereferences it.
    if (!emojiParticle) emojiParticle = MakeEmojiEmitter(Host(), "EmojiParticle");
}

void EmojiEffectPlayer::PlayEmoji(EmojiStates state) {
    if (const Picture* picture = emojiMapSO->GetMap().Find(state)) PlayPicture(*emojiParticle, *picture);
}

void AsignImpojiToParticle::Describe(Fields& fields) {
    FIELDS(emojiSprites, spacing);
}

void AsignImpojiToParticle::OnStart() {
    for (int index = 0; const Picture& picture : emojiSprites) {
        const Ref<Particles> emitter = MakeEmojiEmitter(Host(), "EmojiParticle_" + std::to_string(index));
        // The index moves on here, after the name has used it. With a spacing of (2, 0) the
        // emitters stand at 0, 2 and 4.
        emitter->Host().SetLocalPosition(spacing * static_cast<float>(index++));
        PlayPicture(*emitter, picture);
    }
}

}  // namespace redoubt
