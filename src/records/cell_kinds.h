/*
 * Numbers the kinds of cell and, for each kind, its looks, and joins the two names into a pool id.
 * Entries count on from the one before unless a number is given, so a new entry in the middle
 * shifts those after it and changes what stored levels mean. Gaps are part of the numbering: in
 * `MiscType`, `MountainLeft_moon` is 48 and `MountainTop_moon` is set to 50. Renaming an entry
 * changes the pool ids made from it.
 */
#pragma once

#include "base/named_enum.h"

// The kinds of cell and their looks. Levels hold the numbers; the names make up the ids of the cells' pools.
namespace redoubt {

// These names also serve `CreateCellParent`, as the names of the parent objects and, for most
// kinds, of their sorting layers.
NAMED_ENUM(CellType, None, Empty, Base, Path, Obstacle, Bridge, Tunnel, Misc, Background, Turret);

// `NewMap_Base` is 8, so an entry added between it and `Pixel` would take 9 and move nothing.
NAMED_ENUM(BaseType, None, Normal, Green, Desert, Snow, Endless, Endless_moon, Endless_Mars, NewMap_Base, Pixel = 400);

// Numbers have a meaning only within their own enum: `Desert` is 2 here, 3 in `BaseType` and 1 in
// `BackgroundType`.
NAMED_ENUM(BridgeType, None, Asphalt, Desert, Dirt, NewMap);

NAMED_ENUM(TunnelType, None, DirtTunnel, SnowTunnel, Roof = 600);

NAMED_ENUM(BackgroundType, None, Desert, Green, GreenDesert, Snow, Snow2, Endless, Endless_moon, EndlessProp_moon,
           Endless_Mars, EndlessProp_Mars, NewMap, Pixel = 400);

// The grouping by shape is not complete: `IntersectionDirt` and `IntersectionDesert` follow the
// turns, as 16 and 17. The last four run from 400 to 403.
NAMED_ENUM(PathType, None, IntersectionAsphalt, IntersectionBridge, IntersectionSnow, StraightAsphalt, StraightDesert,
           StraightDirt, StraightSnow, ThreeWayAsphalt, ThreeWayDesert, ThreeWayDirt, ThreeWaySnow, TurnAsphalt,
           TurnDesert, TurnDirt, TurnSnow, IntersectionDirt, IntersectionDesert, NewMapStraight, NewMapIntersection,
           NewMapThreeWay, NewMapTurn, StraightPixel = 400, IntersectionPixel, ThreeWayPixel, TurnPixel);

// Some names recur in `MiscType` under other numbers: `Farm` is 6 here and 5 there. The pool ids
// stay apart through the kind in front, "Obstacle-Farm" and "Misc-Farm".
NAMED_ENUM(ObstacleType, None, BigRockDesert, BigRockGrass, BigRockSnow, Cactus, Cactus2, Farm, FarmBig, Hay, Hays,
           House, House2, House3, Log, Logs, LogsSnow, Palm, PalmSnow, Rock, Rock2, RockDesert, RockDesert2, RockSnow,
           RockSnow2, SnowMan, Tree, TreeChristmas, TreeGreen, TreeSnow, Well, Bushes, BushGreen, BushDesert, Cliff,
           CliffGreen, CliffDesert, CliffSnow, HouseSnow, House2Snow, Logs2, Logs2Snow, RockSnow3, RockSnow4, SnowMan2,
           TreeChristmas2, TreeSnow2, TreeSnow3, LogSnow2, QuartzRock, Tree4, SmallCliffGreen, Birdcage, DarkTree,
           DarkBossTree, NewMapPalm, NewMapTree, NewMapRock, NewMapBigRock, NewMapHole, NewMapPlane, NewMapHays,
           NewMapCar, NewMapMagazine, PixelQuartzRock = 400, PixelTree);

/// The wild ones fill the land around the field; unlike the obstacles that they resemble, they cannot be shot.
NAMED_ENUM(MiscType, None, CliffDesert, CliffDesert2, CliffSnow, CliffSnow2, Farm, Farm2, Farm3, FarmSnow, Hill,
           HillNarrow, HillSnow, HillSnowNarrow, Lake, Lake2, LakeSnow, MountainBottom, MountainBottomLeft,
           MountainBottomRight, MountainLeft, MountainRight, MountainTop, MountainTopLeft, MountainTopRight,
           MountainValley, Camp, DesertWaves, Fence1, Fence2, Fence3, Hays, HouseVillage, HouseVillageSnow, Log,
           LogSnow, Well, Whale, RiverCorner, RiverCorner2, RiverMoving, RiverStraight, RiverStraight2, RiverThreeWay,
           LakeSnow2, WallSnow, MountainBottom_moon, MountainBottomLeft_moon, MountainBottomRight_moon,
           MountainLeft_moon, MountainTop_moon = 50, MountainTopLeft_moon, MountainTopRight_moon, MountainAllWalls_moon,
           MountainBottom_Mars, MountainBottomLeft_Mars, MountainBottomRight_Mars, MountainLeft_Mars, MountainTop_Mars,
           MountainTopLeft_Mars, MountainTopRight_Mars, MountainAllWalls_Mars, NewMapDamagedCar, NewMapLake,
           NewMapHouseVillage, NewMapDamagedTank, NewMapDamagedPlane, NewMapTent, NewMapMountainBottom,
           NewMapMountainBottomLeft, NewMapMountainBottomRight, NewMapMountainLeft, NewMapMountainRight,
           NewMapMountainTop, NewMapMountainTopLeft, NewMapMountainTopRight, NewMapBigRockyMountain, Building,
           Building2, BasePixel = 400, NewMapCliff = 500, NewMapHill, WildTree = 600, WildGrove, WildFir, WildFirs,
           WildBush, WildPalm, WildCactus, WildDeadTree, WildPumpkins, WildRock, WildRocks, WildCrystal, WildCrater,
           WildPixelTree);

/// Flags: the themes that a cell's picture suits.
NAMED_ENUM(CellTheme, None = 1, NormalDirt = 2, NormalAsphalt = 4, Desert = 8, Snow = 16, Halloween = 32, XMas = 64);

// True if the two share at least one bit. For themes 18, `NormalDirt` with `Snow`, asking for
// `Snow` gives 18 & 16 = 16, true, and `Desert` gives 18 & 8 = 0, false. `None` is 1, so it is a
// bit like the others and not the absence of flags.
constexpr bool HasFlag(CellTheme themes, CellTheme theme) {
    return (static_cast<int>(themes) & static_cast<int>(theme)) != 0;
}

/// "Obstacle-BigRockDesert"
template <NamedEnum Look>
std::string CellPoolId(CellType type, Look look) {
    // A look of `None` is not singled out and gives an id such as "Obstacle-None".
    return NameOf(type) + "-" + NameOf(look);
}

}  // namespace redoubt
