/*
 * Advances the game by one step in a fixed order and holds the signals and the quit flag that go
 * with it. Later stages rely on earlier ones: input is taken before the updates, and objects are
 * destroyed, loaded and started only after the end has been announced.
 */
#include "engine/frame.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/guarded.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/tasks/task.h"
#include "engine/ui/interface.h"
#include "engine/ui/pointer_router.h"

namespace redoubt::Frame {
namespace {

struct State {
    Signal<> begin;
    Signal<> end;
    Signal<bool> focusChanged;
    Signal<> quit;
    bool quitRequested = false;
};

// Never deleted, so that the signals still exist while other statics are destroyed at exit.
State& TheState() {
    static auto& state = *new State;
    return state;
}

void End() {
    Guarded("Ending the frame", [] { OnEnd().Emit(); });
}

}  // namespace

void Run(float realSeconds) {
    Time::Advance(realSeconds);
    Input::TakeEvents();
    PointerRouter::Update();
    Guarded("Beginning the frame", [] { OnBegin().Emit(); });

    Lifecycle::RunUpdates();
    Tasks::Update();
    Tween::UpdateAll();

    Lifecycle::RunLateUpdates();
    // After the late updates, so that overlaps are judged by where those left the objects.
    Collider::UpdateTriggers();

    Tasks::FinishFrame();
    End();

    Lifecycle::DestroyDoomed();
    Scene::FinishLoading();
    Lifecycle::RunStarts();  // So that nothing is drawn before it has started.
    Interface::LayOut();
}

Signal<>& OnBegin() {
    return TheState().begin;
}

Signal<>& OnEnd() {
    return TheState().end;
}

Signal<bool>& OnFocusChanged() {
    return TheState().focusChanged;
}

Signal<>& OnQuit() {
    return TheState().quit;
}

void RequestQuit() {
    // Only a flag: a frame that is under way runs to its end.
    TheState().quitRequested = true;
}

void CancelQuit() {
    TheState().quitRequested = false;
}

bool IsQuitRequested() {
    return TheState().quitRequested;
}

void Quit() {
    Guarded("Quitting", [] { OnQuit().Emit(); });
    Scene::Unload();
    End();
}

}  // namespace redoubt::Frame
