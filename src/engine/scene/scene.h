#pragma once

#include <string>

#include "base/signal.h"
#include "engine/scene/object.h"

/// The two trees of live objects: the loaded scene, and what is kept across scenes.
namespace redoubt::Scene {

/// Named as the scene.
Object& Root();
Object& Kept();
const std::string& Name();

/// Puts the template data/scenes/NAME.yaml in place of the present scene at the end of the frame. If it cannot be built
/// the error is logged, the present scene stays and the answer is false.
bool Load(const std::string& name);
bool IsLoading();
/// With the scene's name, once its objects are activated and before they start.
Signal<const std::string&>& OnLoaded();

/// Every `T` in both trees. It walks them whole, so don't call it every frame.
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::Active) {
    std::vector<Ref<T>> all = Root().GetAllInChildren<T>(search);
    for (const Ref<T>& kept : Kept().GetAllInChildren<T>(search)) all.push_back(kept);
    return all;
}

template <class T>
Ref<T> Find(Search search = Search::Active) {
    const auto all = FindAll<T>(search);
    return all.empty() ? Ref<T>() : all.front();
}

// For the frame loop.
void FinishLoading();
/// Deactivates the whole scene and then destroys it, so that leaving hooks can still read their neighbours.
void Unload();
/// Unloads the scene, then destroys what was kept across scenes: the end of a game.
void Close();

}  // namespace redoubt::Scene
