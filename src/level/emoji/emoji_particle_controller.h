#pragma once

#include "base/ordered_map.h"
#include "engine/assets/asset.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "level/emoji/emoji_states.h"

namespace redoubt {

class EmojiMaterialMapSO;
class Particles;

/// Shows a mood over the head of a turret or an enemy.
class EmojiParticleController : public Component {
public:
    /// Moods are shown only in the levels of the live event with the emoji skin.
    static bool IsEmojiEvent();

    /// A mood without a picture changes nothing.
    void SetEmoji(EmojiStates state);
    void PlayEmoji(EmojiStates state);

    void Describe(Fields& fields) override;

private:
    Asset<EmojiMaterialMapSO> emojiMap;
    Ref<Particles> ps;
};

}  // namespace redoubt
