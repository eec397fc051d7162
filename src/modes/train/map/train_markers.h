#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace redoubt {

class Image;
class Label;
struct TrainModeData;

/// A station's sign: its number, and the stars that were earned there.
class TrainStationUI : public Component {
public:
    void Init(int station, int stars, bool isPlayer);
    Object& Star(int index) const { return *StarsOn.at(index); }

    void Describe(Fields& fields) override;

private:
    Ref<Image> _bgImage;
    Ref<Label> LabelText;
    std::vector<Ref<Object>> StarsOn;
    Picture playerSprite;
    Picture enemySprite;
};

/// The sign of the station where all tracks meet, with the winner's prize.
class TrainFinalStationUI : public TrainStationUI {
public:
    void Describe(Fields& fields) override;
    void OnActivated() override;

private:
    Ref<Label> _rewardText;
};

/// A racer's name and face, and its rank once it stands at the final station.
class TrainUserinfoUI : public Component {
public:
    void Init(const TrainModeData& race, int racerIndex);

    void Describe(Fields& fields) override;

private:
    Ref<Object> RankObject;
    Ref<Label> RankText;
    Ref<Label> LabelText;
    Ref<Image> _avatarImage;
    Ref<Image> _bgImage;
    Picture _playerBG;
    Picture _enemyBG;
};

}  // namespace redoubt
