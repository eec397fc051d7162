#include "engine/frame.h"

#include "engine/animation/tween.h"
#include "engine/scene/guarded.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/tasks/task.h"

namespace redoubt::Frame {
namespace {

struct State {
    Signal<> begin;
    Signal<> end;
    Signal<bool> focusChanged;
    Signal<> quit;
    bool quitRequested = false;
};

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
    Guarded("Beginning the frame", [] { OnBegin().Emit(); });

    Lifecycle::RunUpdates();
    Tasks::Update();
    Tween::UpdateAll();

    Lifecycle::RunLateUpdates();

    Tasks::FinishFrame();
    End();

    Lifecycle::DestroyDoomed();
    Scene::FinishLoading();
    Lifecycle::RunStarts();  // So that nothing is drawn before it has started.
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
    TheState().quitRequested = true;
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
