#pragma once

#include "engine/scene/component.h"

namespace redoubt {

/// The base of the triggers that start a recording of the player's session, if remote configuration allows it. It
/// starts at most once in a run. On the desktop nothing is filmed: the start is only noted among the reports.
class SessionRecorder : public Component {
protected:
    static void StartRecord();
};

/// Starts it in the level that remote configuration names.
class SessionRecorderMissions : public SessionRecorder {
public:
    void OnActivated() override;

private:
    void Record();
};

/// Starts it with the first level's tutorial.
class SessionRecorderTutorial : public SessionRecorder {
public:
    void OnActivated() override;

private:
    void Record(const std::string& group);
};

}  // namespace redoubt
