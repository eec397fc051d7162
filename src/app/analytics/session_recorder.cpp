/*
 * Two components each wait for an event of the game and then call the shared `StartRecord`, which
 * reports the start of a recording. Both subscribe on activation, and whichever fires first uses
 * up the single start.
 */
#include "app/analytics/session_recorder.h"

#include "app/events/event_manager.h"
#include "app/remote_config/game_remote_config.h"
#include "app/scenes/level_scene_manager.h"
#include "base/log.h"
#include "platform/reports/reports.h"
#include "records/level_data.h"

namespace redoubt {

REGISTER_COMPONENT(SessionRecorderMissions);

void SessionRecorder::StartRecord() {
    static bool inited = false;
    // The flag is set only after remote configuration has agreed, so a refused call leaves a later
    // trigger free to start the recording.
    if (inited || !GameRemoteConfig::GetSessionRecorderActive()) return;
    inited = true;
    Log::Info("Started Record");
    Reports::Event("recording", "start");
}

void SessionRecorderMissions::OnActivated() {
    EventManager::SubscribeWhileActive(EventKeys::ON_GAME_SCENE_SETUP, this, &SessionRecorderMissions::Record);
}

void SessionRecorderMissions::Record() {
    const std::string mission = GameRemoteConfig::GetSessionRecorderMission();
    // With no mission configured the first check fails, whatever the level is called.
    if (!mission.empty() && mission == LevelSceneManager::PlayedLevel().Name) StartRecord();
}

REGISTER_COMPONENT(SessionRecorderTutorial);

void SessionRecorderTutorial::OnActivated() {
    EventManager::SubscribeWhileActive(EventKeys::START_TUTORIAL, this, &SessionRecorderTutorial::Record);
}

void SessionRecorderTutorial::Record(const std::string& group) {
    if (group == "first-level") StartRecord();
}

}  // namespace redoubt
