#pragma once

#include "records/level_layout.h"

/// Reads what stands in the scene back into the records that a level is stored as.
namespace redoubt::LevelLayoutExtractor {

/// Replaces the layout's cells, and leaves the rest of it alone.
LevelLayout& ExtractLayout(LevelLayout& layout);
Waypoints ExtractWaypoints();
CameraBounds ExtractCameraBounds();
PersonnelCarriersData ExtractPersonnelCarriersInfo();

}  // namespace redoubt::LevelLayoutExtractor
