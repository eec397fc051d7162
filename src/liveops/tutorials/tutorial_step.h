#pragma once

#include "base/fields.h"
#include "engine/render/picture.h"

// One step of a tutorial. A widget shows only if its record `Has`; every `ObjectID` is a `TutorialObjectID`.
namespace redoubt {

NAMED_ENUM(TutorialSeenAction, ScreenTap, PointerTap);
NAMED_ENUM(TutorialDialogAnchor, Right, Left);
NAMED_ENUM(TutorialAction, None, GamePause, GameResume, OpenStarterPackOffer, GiveInGameMoney300, GiveInGameMoney200,
           OpenMiniShop, ShowStarterPack, FreeSniperItem);
NAMED_ENUM(TutorialClickAction, None, EmptyCell, ContextMenuButton, TurretCell, UpgradeTurret, PowerUp, PathCell,
           ObstacleCell, ButtonClick, PowerUpPointer, ConveyorItem, TurretPointer, ConveyorResetButton,
           ExtraPowerPointer, VerifyCreate, VerifyUpgrade);

struct TutorialDialogData {
    bool Has = false;
    /// A text's key.
    std::string Text;
    Picture Sprite;
    TutorialDialogAnchor Anchor = TutorialDialogAnchor::Right;

    /// The same speaker on the same side.
    bool IsEqualTo(const TutorialDialogData& other) const {
        return Has && other.Has && Anchor == other.Anchor && Sprite == other.Sprite;
    }
    void Describe(Fields& fields) { FIELDS(Has, Text, Sprite, Anchor); }
};

/// What a tap on the hand does in the player's place.
struct TutorialClickData {
    TutorialClickAction Action = TutorialClickAction::None;
    std::string ObjectID;

    void Describe(Fields& fields) { FIELDS(Action, ObjectID); }
};

struct TutorialHandData {
    bool Has = false;
    std::string ObjectID;
    float Angle = 0;
    /// Of the area that takes the tap, in hundreds of screen units.
    Vec2 Scale{1, 1};
    TutorialClickData ClickData;

    void Describe(Fields& fields) { FIELDS(Has, ObjectID, Angle, Scale, ClickData); }
};

struct TutorialArrowData {
    bool Has = false;
    std::string ObjectID;
    float Angle = 0;
    Vec2 Offset{};

    void Describe(Fields& fields) { FIELDS(Has, ObjectID, Angle, Offset); }
};

struct TutorialFrameData {
    bool Has = false;
    std::string ObjectID;
    /// In hundreds of screen units.
    Vec2 Scale{1, 1};

    void Describe(Fields& fields) { FIELDS(Has, ObjectID, Scale); }
};

struct TutorialCameraData {
    bool Has = false;
    std::string ObjectID;

    void Describe(Fields& fields) { FIELDS(Has, ObjectID); }
};

/// Its lengths are shares of the screen's height.
struct TutorialHoleData {
    bool Has = false;
    bool isCircle = true;
    std::string ObjectID;
    float _radius = 0;
    /// An offset in the target's own units.
    Vec2 zeroPosition{};
    /// The size of a rectangular hole.
    Vec2 scale{};

    void Describe(Fields& fields) { FIELDS(Has, isCircle, ObjectID, _radius, zeroPosition, scale); }
};

struct TutorialData {
    /// Its name in analytics.
    std::string Label;
    /// In seconds of the match, so it must be 0 wherever that stands still.
    float Delay = 0;
    TutorialSeenAction SeenAction = TutorialSeenAction::ScreenTap;
    std::vector<TutorialAction> OnStartActions;
    std::vector<TutorialAction> OnEndActions;
    TutorialDialogData DialogData;
    TutorialHandData HandData;
    TutorialArrowData ArrowData;
    TutorialFrameData FrameData;
    TutorialCameraData CameraData;
    TutorialHoleData HoleData;

    void Describe(Fields& fields) {
        FIELDS(Label, Delay, SeenAction, OnStartActions, OnEndActions, DialogData, HandData, ArrowData, FrameData,
               CameraData, HoleData);
    }
};

}  // namespace redoubt
