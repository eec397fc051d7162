#pragma once

#include "base/signal.h"
#include "engine/scene/time.h"

/// One step of the whole game, short of drawing it. It needs no window.
namespace redoubt::Frame {

void Run(float realSeconds = kFrameSeconds);

/// Before anything else in a frame: where answers from outside are handed to the game.
Signal<>& OnBegin();
/// After everything that can change the game in a frame: where the save is written.
Signal<>& OnEnd();
/// With true when the window gains the focus, with false when it loses it.
Signal<bool>& OnFocusChanged();
/// The game is about to close, and its scene is still there.
Signal<>& OnQuit();

/// Asks the main loop to close the game after this frame.
void RequestQuit();
void CancelQuit();
bool IsQuitRequested();
/// Announces the end, unloads the scene and lets the save be written once more.
void Quit();

}  // namespace redoubt::Frame
