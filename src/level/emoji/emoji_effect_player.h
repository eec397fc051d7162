#pragma once

#include <vector>

#include "base/ordered_map.h"
#include "engine/assets/asset.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "level/emoji/emoji_states.h"

namespace redoubt {

class Particles;

/// The picture of each mood.
class EmojiMaterialMapSO : public DataAsset {
public:
    const OrderedMap<EmojiStates, Picture>& GetMap() const { return emojiSprites; }
    void Describe(Fields& fields) override;

private:
    OrderedMap<EmojiStates, Picture> emojiSprites;
};

/// Plays a mood anywhere, without a turret or an enemy under it.
class EmojiEffectPlayer : public Component {
public:
    /// A mood without a picture plays nothing.
    void PlayEmoji(EmojiStates state);

    void Describe(Fields& fields) override;
    void OnCreated() override;

private:
    Asset<EmojiMaterialMapSO> emojiMapSO;
    /// It makes one of its own if this is empty.
    OptionalRef<Particles> emojiParticle;
};

/// For artists: plays these pictures side by side as moods.
class AsignImpojiToParticle : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    std::vector<Picture> emojiSprites;
    Vec2 spacing{2, 0};
};

}  // namespace redoubt
