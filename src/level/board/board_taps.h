#pragma once

/// What the cells ask before they act on a tap.
namespace redoubt::BoardTaps {

/// A level is loaded and, if it is a networked duel, both sides are connected.
bool IsMatchRunning();
bool IsStoryPlaying();
/// If the repair power-up is waiting for a turret, calls it off and answers true: the tap is used up.
bool CancelRepair();

}  // namespace redoubt::BoardTaps
